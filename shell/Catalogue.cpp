#include "Catalogue.h"

#include <algorithm>

const std::vector<CatalogueEntry>& catalogue()
{
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list = {
#define RIGBENCH_CALCULATOR(text, Panel) {QStringLiteral(text)},
#include "CalculatorLists.inc"
#undef RIGBENCH_CALCULATOR
        };
        std::stable_sort(list.begin(), list.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
            return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
        return list;
    }();
    return entries;
}

const CatalogueEntry* findCatalogueEntry(const QString& text)
{
    for (const auto& e : catalogue())
        if (e.text == text)
            return &e;
    return nullptr;
}

#include "Catalogue.h"

#include "networks/usr_LNetwork.h"
#include "networks/usr_invertedL.h"
#include "networks/usr_reverselnetwork.h"

#include <algorithm>

const std::vector<CatalogueEntry>& catalogue()
{
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list = {
            catalogueEntry<TUserInvertedL>("Inverted L Network"),
            catalogueEntry<TUserLNetwork>("L Network"),
            catalogueEntry<TUserReverseLNetwork>("Reverse L Network"),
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

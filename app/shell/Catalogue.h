#pragma once
// The calculator catalogue: entry texts and the panels they create. The
// entries themselves are listed in one place, CatalogueEntries.cpp.
#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TUserPanel;

struct CatalogueEntry {
    QString text;
    std::function<TUserPanel*(QWidget* owner)> create;
};

// All entries, sorted by text without regard to case.
const std::vector<CatalogueEntry>& catalogue();
// The entry with exactly this text (case-sensitive), or nullptr.
const CatalogueEntry* findCatalogueEntry(const QString& text);

template <class Panel>
CatalogueEntry catalogueEntry(const char* text)
{
    return {QString::fromUtf8(text), [](QWidget* owner) -> TUserPanel* { return new Panel(owner); }};
}

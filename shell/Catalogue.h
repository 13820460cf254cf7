#pragma once
// The calculator catalogue: the entry texts, sorted without regard to case.
// The texts come from every subsystem's Calculators.def, so the window lists
// them before the panel library is loaded.
#include <QString>

#include <vector>

struct CatalogueEntry {
    QString text;
};

// All entries, sorted by text without regard to case.
const std::vector<CatalogueEntry>& catalogue();
// The entry with exactly this text (case-sensitive), or nullptr.
const CatalogueEntry* findCatalogueEntry(const QString& text);

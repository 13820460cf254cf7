/*
 * Designs the ladders of a duplexer in two steps that depend on each other. Picking a pole count
 * runs rgPolesClick(), which switches the schematic, shows as many value rows as there are poles,
 * stores the prototype coefficients and enables Compute. btnComputeClick() then combines those
 * stored coefficients with the typed frequency and impedance, checks entries and results against
 * the range that can be shown, and fills the rows. The coefficients stay until the next pick, so
 * several computations can follow one choice.
 */
#include "usr_duplexer.h"

#include "DuplexerMath.h"
#include "NumberText.h"
#include "Picture.h"
#include "RadioGroup.h"
#include "ShownRange.h"
#include "Units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <string>

using duplexer::Field;

namespace {

// The pole counts in the order of the radio group's items, with their schematics.
struct PoleChoice {
    int poles;
    const char* item;
    const char* picture;
    const char* resource;
};
// The index of an entry is also the index of its radio item, and its picture is the stack page one
// further on. No pole count may exceed kRows, the number of label rows that exist.
constexpr PoleChoice kChoices[] = {
    {3, "3", "Duplex3", ":/pictures/duplex3.svg"},
    {5, "5", "Duplex5", ":/pictures/duplex5.svg"},
    {7, "7", "Duplex7", ":/pictures/duplex7.svg"},
    {9, "9", "Duplex9", ":/pictures/duplex9.svg"},
};

} // namespace

TUserDuplexer::TUserDuplexer(QWidget* owner)
    : TUserPanel(owner)
{
    Image1 = new QStackedWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // This page takes index 0, which is why rgPolesClick() adds 1 to the item index.
    Image1->addWidget(new QWidget(Image1)); // the empty picture area before a choice
    for (const PoleChoice& c : kChoices)
        Image1->addWidget(
            new Picture(QString::fromLatin1(c.picture), QString::fromLatin1(c.resource), Image1));
    Image1->setCurrentIndex(0);
    Image1->setMinimumHeight(200);

    QStringList items;
    for (const PoleChoice& c : kChoices)
        items << QString::fromLatin1(c.item);
    rgPoles = new RadioGroup(QStringLiteral("rgPoles"), QStringLiteral("Select number of poles"), items, this, 4);
    edFreq = makeEdit(QStringLiteral("edFreq"));
    edRo = makeEdit(QStringLiteral("edRo"));
    btnCompute = new QPushButton(QStringLiteral("Compute"), this);
    btnCompute->setObjectName(QStringLiteral("btnCompute"));
    // Stays disabled until a pole count is picked, because coefficients is empty before that.
    btnCompute->setEnabled(false);

    auto* design = new QVBoxLayout;
    design->setSpacing(10);
    design->addWidget(rgPoles);
    QGridLayout* entries = formGrid();
    const int row = addCaptionedRows(entries, 0, {{"Corner Frequency ( Mhz)", edFreq}, {"Impedance", edRo}});
    entries->addWidget(btnCompute, row, 1, Qt::AlignLeft);
    design->addLayout(entries);
    design->addStretch(1);

    auto* values = new QGroupBox(QStringLiteral("Component values"), this);
    values->setObjectName(QStringLiteral("gbValues"));
    QGridLayout* grid = formGrid(values);
    // All nine rows are created once and hidden; a pick later changes just their visibility, so no
    // label is created or destroyed while the panel is in use.
    for (int i = 0; i < kRows; ++i) {
        const int k = i + 1;
        inductorCaption[i] = captionLabel(QStringLiteral("The L%1 inductor in uH is: ").arg(k),
                                          QStringLiteral("lblCapL%1").arg(k));
        // Row 7's inductor label is spelt with a capital L.
        inductor[i] = resultLabel(k == 7 ? QStringLiteral("lbl_L7") : QStringLiteral("lbl_l%1").arg(k));
        capacitorCaption[i] = captionLabel(QStringLiteral("The C%1 capacitor in pF is:").arg(k),
                                           QStringLiteral("lblCapC%1").arg(k));
        capacitor[i] = resultLabel(QStringLiteral("lbl_c%1").arg(k));
        grid->addWidget(inductorCaption[i], i, 0, Qt::AlignRight);
        grid->addWidget(inductor[i], i, 1);
        grid->addWidget(capacitorCaption[i], i, 2, Qt::AlignRight);
        grid->addWidget(capacitor[i], i, 3);
        for (QLabel* l : {inductorCaption[i], inductor[i], capacitorCaption[i], capacitor[i]})
            l->setVisible(false);
    }
    grid->setColumnMinimumWidth(1, 110);
    grid->setColumnMinimumWidth(3, 110);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(kRows, 1);

    // The choices beside the schematic, the values in full width below it.
    auto* upper = new QHBoxLayout;
    upper->setSpacing(20);
    upper->addLayout(design);
    upper->addWidget(Image1, 1);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(12);
    v->addLayout(upper, 1);
    v->addWidget(values);

    onPick(rgPoles, [this] { rgPolesClick(); });
    onClick(btnCompute, [this] { btnComputeClick(); });
}

// For the item "5", i is 1 and n is 5: stack page 2 appears, rows 0 to 4 (L1 to L5 and C1 to C5)
// become visible and rows 5 to 8 are hidden.
void TUserDuplexer::rgPolesClick()
{
    const int i = rgPoles->itemIndex();
    // A negative index means that no item is selected; it must not reach kChoices.
    if (i < 0)
        return;
    const int n = kChoices[i].poles;
    Image1->setCurrentIndex(i + 1);
    // The texts of all the rows go, hidden ones included, since they were computed for the
    // previous pole count and would reappear with a larger one.
    for (int r = 0; r < kRows; ++r) {
        inductor[r]->clear();
        capacitor[r]->clear();
        for (QLabel* l : {inductorCaption[r], inductor[r], capacitorCaption[r], capacitor[r]})
            l->setVisible(r < n);
    }
    btnCompute->setEnabled(true);
    coefficients = duplexer::prototype(n);
}

void TUserDuplexer::btnComputeClick()
{
    // Values of earlier entries never stand beside new ones.
    for (int r = 0; r < kRows; ++r) {
        inductor[r]->clear();
        capacitor[r]->clear();
    }
    double mhz = 0;
    double ohms = 0;
    if (!readNumber(edFreq, QStringLiteral("Corner frequency is not a numerical value"), mhz)
        || !readNumber(edRo, QStringLiteral("Impedance is not a numerical value"), ohms))
        return;
    // The first function does the work and the second tells calculate which edit belongs to the
    // field a problem names. Without an answer positions is empty, and the rows stay cleared.
    const auto positions = calculate(
        [&]() -> Outcome<std::vector<duplexer::Position>, Field> {
            if (auto outside = shownrange::firstEntryOutside<Field>(
                    {{mhz, "Corner frequency", Field::Frequency}, {ohms, "Impedance", Field::Impedance}}))
                return *outside;
            // The entry is in MHz and is scaled here; the impedance goes in as typed. The results
            // are scaled back by units::kMicrohenry and units::kPicofarad wherever they are
            // checked or shown.
            auto r = duplexer::design(coefficients, mhz * units::kMHz, ohms);
            if (!r.ok())
                return r;
            for (std::size_t k = 0; k < r.value().size(); ++k) {
                const duplexer::Position& p = r.value()[k];
                // Named strings rather than temporaries, so that the c_str() pointers stay valid
                // while firstResultOutside reads them.
                const std::string l = "L" + std::to_string(k + 1);
                const std::string c = "C" + std::to_string(k + 1);
                // The range applies to the numbers as displayed, in uH and pF, so the division
                // comes before the check. A component has no entry of its own, so its problem is
                // tied to the frequency field.
                if (auto outside = shownrange::firstResultOutside<Field>(
                        {{p.l / units::kMicrohenry, l.c_str(), Field::Frequency},
                         {p.c / units::kPicofarad, c.c_str(), Field::Frequency}}))
                    return *outside;
            }
            return r;
        },
        [this](Field f) {
            switch (f) {
            case Field::Frequency: return edFreq;
            case Field::Impedance: return edRo;
            }
            return edFreq;
        });
    if (!positions)
        return;
    // Four decimals, and three significant digits in any case.
    std::vector<std::pair<QLabel*, QString>> texts;
    // Position k goes to label row k, so this relies on design() returning no more than kRows
    // positions, and on rgPolesClick() having made those rows visible.
    for (std::size_t k = 0; k < positions->size(); ++k)
        texts.emplace_back(capacitor[k], numtext::significant((*positions)[k].c / units::kPicofarad, 4));
    for (std::size_t k = 0; k < positions->size(); ++k)
        texts.emplace_back(inductor[k], numtext::significant((*positions)[k].l / units::kMicrohenry, 4));
    // All texts are formatted before the first label is changed.
    showResults(texts);
}

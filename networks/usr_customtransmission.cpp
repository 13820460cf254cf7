#include "usr_customtransmission.h"

#include "LineImpedanceMath.h"

#include "NumberText.h"
#include "Picture.h"
#include "RadioGroup.h"
#include "ShownRange.h"
#include "ShownWidth.h"
#include "Units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Conductor {
    const char* item;
    double diameterInches;
};

// The last item, "Other", takes the user's own diameter.
constexpr Conductor kConductors[] = {
    {"1/4-inch aluminum tubing", 0.25}, {"1/2-inch aluminum tubing", 0.5}, {"3/4-inch aluminum tubing", 0.75},
    {"No. 10 wire", 0.102},             {"No. 12 wire", 0.08},             {"No. 14 wire", 0.0641},
};
constexpr int kOther = 6;

} // namespace

TUserCustomTransmission::TUserCustomTransmission(QWidget* owner)
    : TUserPanel(owner)
{
    QStringList items;
    for (const Conductor& c : kConductors)
        items << QString::fromLatin1(c.item);
    items << QStringLiteral("Other");

    auto* input = new QGroupBox(QStringLiteral("User Input"), this);
    edCTL_zo = makeEdit(QStringLiteral("edCTL_zo"));
    rgctl_user = new RadioGroup(QStringLiteral("rgctl_user"), QStringLiteral("Conductor Type"), items, this);
    rgctl_user->setItemIndex(0);
    lblctl_dia = captionLabel(QStringLiteral("Diameter (in)"), QStringLiteral("lblctl_dia"));
    edCTL_di = makeEdit(QStringLiteral("edCTL_di"));
    lblctl_dia->hide();
    edCTL_di->hide();
    QGridLayout* inGrid = formGrid(input);
    inGrid->addWidget(captionLabel(QStringLiteral("Required Impedeance (Zo)")), 0, 0);
    inGrid->addWidget(edCTL_zo, 0, 1);
    inGrid->addWidget(rgctl_user, 1, 0, 1, 2);
    inGrid->addWidget(lblctl_dia, 2, 0);
    inGrid->addWidget(edCTL_di, 2, 1);

    btnCompute = new QPushButton(QStringLiteral("Compute"), this);
    btnCompute->setObjectName(QStringLiteral("btnCompute"));

    lblCTL_zo = resultLabel(QStringLiteral("lblCTL_zo"), QStringLiteral("000"));
    lblCTL_di = resultLabel(QStringLiteral("lblCTL_di"), QStringLiteral("000"));
    lblCTL_sp = resultLabel(QStringLiteral("lblCTL_sp"), QStringLiteral("000"));
    shownwidth::reserve(lblCTL_zo, shownwidth::widest(2, QStringLiteral(" ohms")));
    shownwidth::reserve(lblCTL_di, shownwidth::widest(4, QStringLiteral(" in")));
    shownwidth::reserve(lblCTL_sp, shownwidth::widest(2, QStringLiteral(" in")));
    QGridLayout* outGrid = formGrid();
    addCaptionedRows(outGrid, 0,
                     {{"For an impedance of:", lblCTL_zo},
                      {"Conductor diameter:", lblCTL_di},
                      {"Conductor spacing:", lblCTL_sp}});

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(btnCompute);
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(input);
    left->addLayout(buttonRow);
    left->addSpacing(8);
    left->addLayout(outGrid);
    left->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(24);
    body->addWidget(new Picture(QStringLiteral("imgLadderLine"), QStringLiteral(":/pictures/ladderline.svg"), this), 1);

    QVBoxLayout* v = panelLayout();
    v->addWidget(addDescription(QStringLiteral("Calculates the spacing required for a parallel transmission line "
                                               "when the characteristic impedance and conductor diameter are known.")));
    v->addSpacing(12);
    v->addLayout(body, 1);

    onPick(rgctl_user, [this] { rgctl_userClick(); });
    onExit(edCTL_di, [this] { edCTL_diExit(); });
    onClick(btnCompute, [this] { btnComputeClick(); });
}

void TUserCustomTransmission::rgctl_userClick()
{
    const int i = rgctl_user->itemIndex();
    if (i < 0)
        return;
    if (i < kOther)
        D = kConductors[i].diameterInches;
    lblctl_dia->setVisible(i == kOther);
    edCTL_di->setVisible(i == kOther);
    if (i == kOther)
        edCTL_di->setFocus(Qt::OtherFocusReason);
}

void TUserCustomTransmission::edCTL_diExit()
{
    // Hiding the focused field (another conductor type chosen) moves the
    // focus too; that is not the user leaving it.
    if (!edCTL_di->isVisible())
        return;
    double value = 0;
    if (!readNumber(edCTL_di, QStringLiteral("User diameter is not a numerical value, try again"), value))
        return;
    // A diameter beyond what the result can show is refused here, where it is typed.
    if (auto outside = shownrange::firstEntryOutside<lineimp::SpacingField>(
            {{value, "User diameter", lineimp::SpacingField::Diameter}})) {
        complain(*outside, [this](lineimp::SpacingField) { return edCTL_di; });
        return;
    }
    D = value;
}

void TUserCustomTransmission::btnComputeClick()
{
    double zo = 0;
    if (!readNumber(edCTL_zo, QStringLiteral("Impedance is not a numerical value, try again"), zo))
        return;
    const auto field = [this](lineimp::SpacingField f) {
        switch (f) {
        case lineimp::SpacingField::Impedance:
            return edCTL_zo;
        case lineimp::SpacingField::Diameter:
            return edCTL_di;
        }
        return edCTL_zo;
    };
    const auto spacing = [&]() -> Outcome<lineimp::Spacing, lineimp::SpacingField> {
        const auto s = lineimp::openWireSpacing(zo, D * units::kInch);
        if (!s.ok())
            return s;
        if (auto outside = shownrange::firstResultOutside<lineimp::SpacingField>(
                {{s.value().spacing / units::kInch, "Conductor spacing", lineimp::SpacingField::Impedance}}))
            return *outside;
        return s;
    };
    const auto result = calculate(spacing, field, [this] {
        for (QLabel* l : {lblCTL_zo, lblCTL_di, lblCTL_sp})
            l->setText(QStringLiteral("000"));
    });
    if (!result)
        return;
    const lineimp::Spacing& s = *result;
    const QString inches = QStringLiteral(" in");
    showResults({{lblCTL_di, numtext::withUnit(s.diameter / units::kInch, 4, inches)},
                 {lblCTL_sp, numtext::withUnit(s.spacing / units::kInch, 2, inches)},
                 {lblCTL_zo, numtext::withUnit(s.zo, 2, QStringLiteral(" ohms"))}});
}

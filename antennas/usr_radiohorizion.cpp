#include "usr_radiohorizion.h"

#include "NumberText.h"
#include "Units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Choice {
    const char* item;
    double metres; // the length of one unit
};

// In the order of the lists' items.
constexpr Choice kDistances[] = {
    {"Kilometers", radiohorizon::kKilometre},
    {"Nautical Miles", radiohorizon::kNauticalMile},
    {"Statue Miles", radiohorizon::kStatuteMile},
};
constexpr Choice kHeights[] = {
    {"Meter", 1.0},
    {"Feet", units::kFoot},
};

template <std::size_t N>
QComboBox* makeList(const QString& name, const Choice (&choices)[N], QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const Choice& c : choices)
        list->addItem(QString::fromLatin1(c.item));
    list->setCurrentIndex(-1);
    list->setMinimumWidth(150);
    return list;
}

} // namespace

TUserRadioHorizion::TUserRadioHorizion(QWidget* owner)
    : TUserPanel(owner)
{
    cboDistance = makeList(QStringLiteral("cboDistance"), kDistances, this);
    edHeight = makeEdit(QStringLiteral("edHeight"));
    cboHeightUnit = makeList(QStringLiteral("cboHeightUnit"), kHeights, this);
    btnCalculate = new QPushButton(QStringLiteral("Calculate"), this);
    btnCalculate->setObjectName(QStringLiteral("btnCalculate"));
    btnReset = new QPushButton(QStringLiteral("Reset"), this);
    btnReset->setObjectName(QStringLiteral("btnReset"));

    QGridLayout* grid = formGrid();
    grid->addWidget(bold(captionLabel(QStringLiteral("Distance Measurement"))), 0, 0);
    grid->addWidget(cboDistance, 1, 0);
    grid->addWidget(bold(captionLabel(QStringLiteral("Antenna Height"))), 2, 0);
    grid->addWidget(edHeight, 3, 0);
    grid->addWidget(cboHeightUnit, 3, 1);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCalculate);
    buttons->addWidget(btnReset);
    buttons->addStretch(1);

    lblResult = bold(new QLabel(QStringLiteral("   "), this));
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblResult->setTextFormat(Qt::PlainText);
    lblResult->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(14);
    v->addWidget(addDescription(QStringLiteral(
        "Calcualtes the distance to the radio horizon in statue miles, nautical miles, or kilometers given the "
        "height of the VHF/UHF/Microwave antenna above the ground as measured in feet or meters.")));
    v->addLayout(grid);
    v->addLayout(buttons);
    v->addSpacing(8);
    v->addWidget(lblResult);
    v->addStretch(1);

    on(cboDistance, &QComboBox::activated, [this] { cboDistanceSelect(); });
    on(cboHeightUnit, &QComboBox::activated, [this] { cboHeightUnitSelect(); });
    onClick(btnCalculate, [this] { btnCalculateClick(); });
    onClick(btnReset, [this] { btnResetClick(); });
}

void TUserRadioHorizion::cboDistanceSelect()
{
    const int i = cboDistance->currentIndex();
    if (i < 0)
        return;
    distanceUnit_ = kDistances[i].metres;
    unitName_ = QString::fromLatin1(kDistances[i].item);
}

void TUserRadioHorizion::cboHeightUnitSelect()
{
    const int i = cboHeightUnit->currentIndex();
    if (i >= 0)
        heightUnit_ = kHeights[i].metres;
}

void TUserRadioHorizion::btnCalculateClick()
{
    double height = 0;
    if (!readNumber(edHeight, QStringLiteral("Height is not a numerical value, try again"), height))
        return;
    const double metres = height * heightUnit_;
    const auto v = calculate([&] { return radiohorizon::compute(metres, heightUnit_, distanceUnit_); },
                             [this](radiohorizon::Field f) {
                                 switch (f) {
                                 case radiohorizon::Field::Height:
                                     return edHeight;
                                 }
                                 return edHeight;
                             },
                             [this] { lblResult->setText(QStringLiteral("   ")); });
    if (!v)
        return;
    const QString unit = QStringLiteral(" ") + unitName_;
    lblResult->setText(QStringLiteral("Line of Sight distance = ")
                       + numtext::significant(v->lineOfSight / distanceUnit_, 2) + unit
                       + QStringLiteral("\nRadio Horizion - Service Range = ")
                       + numtext::significant(v->radioHorizon / distanceUnit_, 2) + unit);
}

void TUserRadioHorizion::btnResetClick()
{
    edHeight->clear();
    cboDistance->setCurrentIndex(-1);
    cboHeightUnit->setCurrentIndex(-1);
}

#include "usr_yagi.h"

#include "AntennaAnalysis.h"
#include "NecDesigns.h"
#include "NumberText.h"
#include "Picture.h"
#include "Units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The design's elements average 12.5 mm across.
constexpr double kElementDiameter = 0.0125;

struct Unit {
    const char* item;
    long double perMetre;
    const char* text; // after each length
};

// In the order of the list's items.
constexpr Unit kUnits[] = {
    {"Feet", 3.280839895L, "ft"},
    {"Inches", 39.37007874L, "in"},
    {"Meters", 1, "m"},
    {"Centimeters", 100, "cm"},
    {"Milimeters", 1000, "mm"},
};

} // namespace

TUserYagi::TUserYagi(QWidget* owner)
    : TUserPanel(owner)
    , U(kUnits[0].perMetre)
{
    edFreq = makeEdit(QStringLiteral("edFreq"));
    cboUOM = new QComboBox(this);
    cboUOM->setObjectName(QStringLiteral("cboUOM"));
    for (const Unit& u : kUnits)
        cboUOM->addItem(QString::fromLatin1(u.item));
    cboUOM->setCurrentIndex(0);
    Button1 = new QPushButton(QStringLiteral("Calculate"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* inputs = new QGroupBox(QStringLiteral("Design"), this);
    QGridLayout* inGrid = formGrid(inputs);
    int row = addCaptionedRows(inGrid, 0, {{"Frequency (MHz)", edFreq}, {"Units of Measurement", cboUOM}});
    inGrid->addWidget(Button1, row, 1, Qt::AlignRight);

    const QString blank = QStringLiteral("   ");
    lblRef = resultLabel(QStringLiteral("lblRef"), blank);
    lblDri = resultLabel(QStringLiteral("lblDri"), blank);
    lblDir1 = resultLabel(QStringLiteral("lblDir1"), blank);
    lblDir2 = resultLabel(QStringLiteral("lblDir2"), blank);
    LBLd1 = resultLabel(QStringLiteral("LBLd1"), blank);
    LBLd2 = resultLabel(QStringLiteral("LBLd2"), blank);
    lblD3 = resultLabel(QStringLiteral("lblD3"), blank);
    lblBoom = resultLabel(QStringLiteral("lblBoom"), blank);
    // Room for the longest length that can be shown, twelve digits and three
    // decimals with its unit.
    const int widest = fontMetrics().horizontalAdvance(QStringLiteral("888888888888.888 mm")) + 4;
    for (QLabel* label : {lblRef, lblDri, lblDir1, lblDir2, LBLd1, LBLd2, lblD3})
        label->setMinimumWidth(widest);

    auto* lengths = new QGroupBox(QStringLiteral("Element Lenghts"), this);
    QGridLayout* lengthGrid = formGrid(lengths);
    addCaptionedRows(lengthGrid, 0,
                     {{"Reflector:", lblRef}, {"Driven:", lblDri}, {"Director 1:", lblDir1}, {"Director 2:", lblDir2}});
    lengthGrid->setColumnStretch(1, 1);

    auto* spacings = new QGroupBox(QStringLiteral("Element Spacing"), this);
    QGridLayout* spacingGrid = formGrid(spacings);
    addCaptionedRows(spacingGrid, 0, {{"D1", LBLd1}, {"D2", LBLd2}, {"D3", lblD3}});
    spacingGrid->setColumnStretch(1, 1);

    auto* resultsRow = new QHBoxLayout;
    resultsRow->setSpacing(12);
    resultsRow->addWidget(lengths, 1);
    resultsRow->addWidget(spacings, 1);

    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    column->addWidget(inputs);
    column->addLayout(resultsRow);
    column->addWidget(lblBoom);
    // Fed from 50 ohms.
    analysis_ = new AntennaAnalysis(
        [this]() -> std::optional<nec::Model> {
            if (!design_)
                return std::nullopt;
            return nec::yagi(*design_, designHz_, kElementDiameter);
        },
        50, this);
    analysis_->setHasFront(true);
    analysis_->setDesignRange({yagi::kLowestHz, yagi::kHighestHz});
    // Tuned: the driven element, to the best SWR on 50 ohms with the gain
    // and front-to-back held.
    analysis_->setTuning(
        [this]() -> std::optional<nec::TuneProblem> {
            if (!design_)
                return std::nullopt;
            return nec::yagiTuning(*design_, designHz_, kElementDiameter, chkTuneReflector->isChecked());
        },
        [this](size_t, double metres) {
            return numtext::significant(static_cast<double>(metres * shownU_), 4) + shownUnitText_;
        },
        [this](const std::vector<double>& values) {
            design_ = nec::yagiTuned(*design_, values);
            showDesign();
            analysis_->designChanged();
        });
    column->addWidget(analysis_);
    chkTuneReflector = new QCheckBox(QStringLiteral("Tune the reflector too"), this);
    chkTuneReflector->setObjectName(QStringLiteral("chkTuneReflector"));
    column->addWidget(chkTuneReflector);
    column->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    body->addLayout(column, 2);
    body->addWidget(new Picture(QStringLiteral("imgYagi"), QStringLiteral(":/pictures/yagi.svg"), this), 3);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(14);
    v->addWidget(addDescription(QStringLiteral(
        "This antenna is an Optimized Wide-band Antenna designed with an average element diameter of 12.5 "
        "millimeters.  It will provide band-edge to band-edge coverage for all amateur bands with less than 2:1 SWR "
        "and approximately 6-8 dB of forward gain and 13 – 15 dB of front-to-back rejection.  Impedance will be 40.6 "
        "+j14.2 at resonance")));
    v->addLayout(body, 1);

    onClick(Button1, [this] { Button1Click(); });
    on(cboUOM, &QComboBox::activated, [this] { cboUOMSelect(); });
}

void TUserYagi::Button1Click()
{
    calculateYagi();
}

void TUserYagi::cboUOMSelect()
{
    const int i = cboUOM->currentIndex();
    if (i < 0)
        return;
    U = kUnits[i].perMetre;
    unitText_ = u' ' + QString::fromLatin1(kUnits[i].text);
    calculateYagi();
}

void TUserYagi::calculateYagi()
{
    long double mhz = 0;
    if (!readNumber(edFreq, QStringLiteral("Frequency must be a numerical value, try again"), mhz))
        return;
    const double hertz = static_cast<double>(mhz * units::kMHz);
    const auto v = calculate([&] { return yagi::compute(hertz, static_cast<double>(1 / U)); },
                             [this](yagi::Field f) {
                                 switch (f) {
                                 case yagi::Field::Frequency:
                                     return edFreq;
                                 }
                                 return edFreq;
                             },
                             [this] { clearResults(); });
    if (!v) {
        design_.reset();
        analysis_->designChanged();
        return;
    }
    design_ = *v;
    designHz_ = hertz;
    shownU_ = U;
    shownUnitText_ = unitText_;
    analysis_->designChanged();
    showDesign();
}

void TUserYagi::showDesign()
{
    const yagi::Values& v = *design_;
    const auto shown = [this](double metres) {
        return numtext::significant(static_cast<double>(metres * shownU_), 3) + shownUnitText_;
    };
    showResults({{lblRef, shown(v.reflector)},
                 {lblDri, shown(v.driven)},
                 {lblDir1, shown(v.director1)},
                 {lblDir2, shown(v.director2)},
                 {LBLd1, shown(v.d1)},
                 {LBLd2, shown(v.d2)},
                 {lblD3, shown(v.d3)},
                 {lblBoom, QStringLiteral("Boom Length = ") + shown(v.boom())}});
}

void TUserYagi::clearResults()
{
    design_.reset();
    if (analysis_)
        analysis_->designChanged();
    for (QLabel* label : {lblRef, lblDri, lblDir1, lblDir2, LBLd1, LBLd2, lblD3, lblBoom})
        label->setText(QStringLiteral("   "));
}

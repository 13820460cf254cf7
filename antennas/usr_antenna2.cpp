#include "usr_antenna2.h"

#include "WireAntennaChoices.h"
#include "WireAntennaText.h"

#include "AntennaAnalysis.h"
#include "BuildSettings.h"
#include "NecDesigns.h"
#include "MyFunc.h"
#include "NumberText.h"
#include "RadioGroup.h"
#include "ReportBox.h"
#include "UiServices.h"
#include "Units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace wireantenna;

namespace {

// The table names no wire: the antennas are modelled in 2 mm wire (about
// 12 AWG), as such wire antennas are usually built of.
constexpr double kWireDiameter = 0.002;

// The types of kAntennas, by their model.
constexpr int kHalfWaveFreeSpace = 0;
constexpr int kQuarterWaveFreeSpace = 1;
constexpr int kHalfWaveDipole = 2;
constexpr int kFullWaveLoop = 3;
constexpr int kVerticals[] = {4, 5, 7};
constexpr int kInvertedVee = 6;

// The NEC-2 model of the antenna of that type at that frequency, of this
// length.
std::optional<nec::Model> modelOf(int type, double hertz, double length)
{
    if (type == kHalfWaveDipole || type == kHalfWaveFreeSpace)
        return nec::halfWaveDipole(length, hertz, kWireDiameter);
    if (type == kInvertedVee)
        return nec::invertedVee(length, hertz, kWireDiameter);
    // The free-space quarter wave, as the vertical it is the length of.
    if (type == kQuarterWaveFreeSpace)
        return nec::quarterWaveVertical(length, hertz, kWireDiameter);
    if (type == kFullWaveLoop)
        return nec::fullWaveLoop(length, hertz, kWireDiameter);
    for (int vertical : kVerticals)
        if (type == vertical)
            return nec::quarterWaveVertical(length, hertz, kWireDiameter);
    return std::nullopt;
}

} // namespace

TUserAntenna2::TUserAntenna2(QWidget* owner)
    : TUserPanel(owner)
{
    rgAnt2Type = new RadioGroup(QStringLiteral("rgAnt2Type"), QStringLiteral("Antenna Type"), itemsOf(kAntennas), this,
                                2);
    rgAnt2Type->setItemIndex(-1);
    gbAnt2UOM = new RadioGroup(QStringLiteral("gbAnt2UOM"), QStringLiteral("Unit of Measurement"), itemsOf(kUnits),
                               this);
    gbAnt2UOM->setItemIndex(-1);
    gbAnt2UOM->setMinimumWidth(gbAnt2UOM->fontMetrics().horizontalAdvance(gbAnt2UOM->title()) + 40);

    gbAnt2UserInput = new QGroupBox(QStringLiteral("User Input"), this);
    gbAnt2UserInput->setObjectName(QStringLiteral("gbAnt2UserInput"));
    edAnt2Lower = makeEdit(QStringLiteral("edAnt2Lower"));
    edAnt2Upper = makeEdit(QStringLiteral("edAnt2Upper"));
    edAnt2Increment = makeEdit(QStringLiteral("edAnt2Increment"));
    btnAnt2Compute = new QPushButton(QStringLiteral("Compute"), gbAnt2UserInput);
    btnAnt2Compute->setObjectName(QStringLiteral("btnAnt2Compute"));
    btnAnt2Save = new QPushButton(QStringLiteral("Save"), gbAnt2UserInput);
    btnAnt2Save->setObjectName(QStringLiteral("btnAnt2Save"));
    btnAnt2Print = new QPushButton(QStringLiteral("Print"), gbAnt2UserInput);
    btnAnt2Print->setObjectName(QStringLiteral("btnAnt2Print"));
    QGridLayout* grid = formGrid(gbAnt2UserInput);
    const int row = addCaptionedRows(grid, 0,
                                     {{"Lower Band Edge (Mhz)", edAnt2Lower},
                                      {"Upper Badn Edge (Mhz)", edAnt2Upper},
                                      {"Frequency Inrement (Mhz)", edAnt2Increment}});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnt2Compute);
    buttons->addWidget(btnAnt2Save);
    buttons->addWidget(btnAnt2Print);
    grid->addLayout(buttons, row, 0, 1, 2);
    gbAnt2UserInput->setEnabled(false);

    edAnt2Results = reportbox::make(QStringLiteral("edAnt2Results"), this);

    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(rgAnt2Type);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    middle->addWidget(gbAnt2UOM);
    middle->addWidget(gbAnt2UserInput, 1);
    left->addLayout(middle);
    // Fed from 50 ohms.
    const auto length = [this] { return lengthMetres(kAntennas[size_t(design_->type)].k, design_->hertz) * design_->scale; };
    analysis_ = new AntennaAnalysis(
        [this, length]() -> std::optional<nec::Model> {
            if (!design_)
                return std::nullopt;
            return modelOf(design_->type, design_->hertz, length());
        },
        50, this);
    // Tuned: the radiator's length, to resonance at the row analysed.
    analysis_->setTuning(
        [this, length]() -> std::optional<nec::TuneProblem> {
            if (!design_ || !modelOf(design_->type, design_->hertz, length()))
                return std::nullopt;
            const int type = design_->type;
            const double hertz = design_->hertz;
            return nec::radiatorTuning([type, hertz](double l) { return *modelOf(type, hertz, l); }, length());
        },
        [this](size_t, double metres) {
            const Unit& unit = kUnits[size_t(design_->unit)];
            return numtext::fixed(metres / units::kFoot * unit.fromFeet, 3) + u' ' + QLatin1String(unit.text);
        },
        [this, length](const std::vector<double>& values) {
            design_->scale *= values.at(0) / length();
            showTable();
            analysis_->designChanged();
        });
    left->addWidget(analysis_);
    left->addStretch(1);

    QHBoxLayout* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addLayout(left, 3);
    body->addWidget(edAnt2Results, 2);

    QVBoxLayout* v = panelLayout();
    v->addLayout(body, 1);

    onPick(rgAnt2Type, [this] { rgAnt2TypeClick(); });
    onPick(gbAnt2UOM, [this] { gbAnt2UOMClick(); });
    onClick(btnAnt2Compute, [this] { btnAnt2ComputeClick(); });
    onClick(btnAnt2Save, [this] { btnAnt2SaveClick(); });
    onClick(btnAnt2Print, [this] { btnAnt2PrintClick(); });
}

void TUserAntenna2::rgAnt2TypeClick()
{
    enableUserInput();
}

void TUserAntenna2::gbAnt2UOMClick()
{
    enableUserInput();
}

void TUserAntenna2::enableUserInput()
{
    gbAnt2UserInput->setEnabled(rgAnt2Type->itemIndex() >= 0 && gbAnt2UOM->itemIndex() >= 0);
}

void TUserAntenna2::btnAnt2ComputeClick()
{
    long double lower = 0;
    long double upper = 0;
    long double increment = 0;
    const std::tuple<QLineEdit*, const char*, long double&> fields[] = {
        {edAnt2Lower, "Lower Frequency", lower},
        {edAnt2Upper, "Upper Frequency", upper},
        {edAnt2Increment, "Frequency Increment", increment},
    };
    for (const auto& [field, name, value] : fields) {
        if (!CheckNumber(field->text(), value, QString::fromLatin1(name))) {
            // Back into the field, as for an entry the table cannot take.
            field->setFocus();
            return;
        }
    }
    const AntennaType& antenna = kAntennas[rgAnt2Type->itemIndex()];
    const Unit& unit = kUnits[gbAnt2UOM->itemIndex()];
    const auto rows = calculate([&] { return sweep(lower * units::kMHz, upper * units::kMHz, increment * units::kMHz, antenna.k,
                                                     unit.fromFeet); },
                                [this](Field f) {
                                    switch (f) {
                                    case Field::Lower:
                                        return edAnt2Lower;
                                    case Field::Upper:
                                        return edAnt2Upper;
                                    case Field::Increment:
                                        return edAnt2Increment;
                                    }
                                    return edAnt2Lower;
                                },
                                [this] {
                                    design_.reset();
                                    analysis_->designChanged();
                                    edAnt2Results->clear();
                                });
    if (!rows)
        return;
    // The analysis takes the row of the table nearest the band's middle, so
    // that what it models is a length the table shows.
    const long double middle = (lower + upper) / 2 * units::kMHz;
    const auto row = std::min_element(rows->begin(), rows->end(), [&](const SweepRow& a, const SweepRow& b) {
        return std::fabs(a.hertz - middle) < std::fabs(b.hertz - middle);
    });
    design_ = Shown{rgAnt2Type->itemIndex(), static_cast<double>(row->hertz), 1, gbAnt2UOM->itemIndex(), lower, upper, *rows};
    analysis_->designChanged();
    showTable();
}

void TUserAntenna2::showTable()
{
    std::vector<SweepRow> rows = design_->rows;
    for (SweepRow& r : rows)
        r.metres *= design_->scale;
    reportbox::setLines(edAnt2Results, sweepTable(kAntennas[size_t(design_->type)], kUnits[size_t(design_->unit)],
                                                  design_->lower, design_->upper, rows));
}

void TUserAntenna2::btnAnt2SaveClick()
{
    reportbox::save(edAnt2Results, QStringLiteral("myAntennas.rtf"), PrintOrientation::Portrait);
}

void TUserAntenna2::btnAnt2PrintClick()
{
    reportbox::print(edAnt2Results, QStringLiteral("Antenna Calculations - ") + buildsettings::makerName(),
                     PrintOrientation::Portrait);
}

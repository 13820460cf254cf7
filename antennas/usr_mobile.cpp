#include "usr_mobile.h"

#include "AntennaAnalysis.h"
#include "NecDesigns.h"
#include "NumberText.h"
#include "Picture.h"
#include "Units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TUserMobile::TUserMobile(QWidget* owner)
    : TUserPanel(owner)
{
    edFreq = makeEdit(QStringLiteral("edFreq"));
    edHeight = makeEdit(QStringLiteral("edHeight"));
    edDiameter_R = makeEdit(QStringLiteral("edDiameter_R"));
    edDiameter_C = makeEdit(QStringLiteral("edDiameter_C"));
    edLength = makeEdit(QStringLiteral("edLength"));
    btnCompute = new QPushButton(QStringLiteral("Compute"), this);
    btnCompute->setObjectName(QStringLiteral("btnCompute"));

    auto* inputs = new QGroupBox(QStringLiteral("Antenna and coil"), this);
    QGridLayout* inGrid = formGrid(inputs);
    const int row = addCaptionedRows(inGrid, 0,
                                     {{"Operating Frequency (center of band) Mhz:", edFreq},
                                      {"Antenna Height (ft):", edHeight},
                                      {"Radiator diameter (in):", edDiameter_R},
                                      {"Coil diameter (in):", edDiameter_C},
                                      {"Estimated coil length, > coil diameter (in):", edLength}},
                                     Qt::AlignRight);
    inGrid->addWidget(btnCompute, row, 1);

    const QString blank = QStringLiteral("  ");
    lblC = resultLabel(QStringLiteral("lblC"), blank);
    lblxc = resultLabel(QStringLiteral("lblxc"), blank);
    lbll = resultLabel(QStringLiteral("lbll"), blank);
    lblLength = resultLabel(QStringLiteral("lblLength"), blank);
    lblDiameter = resultLabel(QStringLiteral("lblDiameter"), blank);
    lblTurns = resultLabel(QStringLiteral("lblTurns"), blank);
    lblR = resultLabel(QStringLiteral("lblR"), blank);

    auto* whip = new QGroupBox(QStringLiteral("Whip"), this);
    QGridLayout* whipGrid = formGrid(whip);
    addCaptionedRows(whipGrid, 0,
                     {{"Capacitance:", lblC}, {"For resonance, XL = XC:", lblxc}, {"Radiation Resistance:", lblR}},
                     Qt::AlignRight);
    whipGrid->setColumnMinimumWidth(1, 110);
    auto* coil = new QGroupBox(QStringLiteral("Loading coil dimensions"), this);
    QGridLayout* coilGrid = formGrid(coil);
    addCaptionedRows(coilGrid, 0,
                     {{"Inductance of loading coil:", lbll},
                      {"Length:", lblLength},
                      {"Diameter:", lblDiameter},
                      {"No. turns:", lblTurns}},
                     Qt::AlignRight);
    coilGrid->setColumnMinimumWidth(1, 90);

    auto* results = new QHBoxLayout;
    results->addWidget(whip, 0, Qt::AlignTop);
    results->addWidget(coil, 0, Qt::AlignTop);
    results->addStretch(1);

    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    left->addWidget(inputs);
    left->addLayout(results);
    // The whip of the radiator diameter entered, fed from 50 ohms through a
    // coil of Q 200.
    analysis_ = new AntennaAnalysis(
        [this]() -> std::optional<nec::Model> {
            if (!design_)
                return std::nullopt;
            return nec::mobileWhip(design_->first, design_->second, nec::kDefaultCoilQ);
        },
        50, this);
    // The whip stands on the car body of the picture, which the model takes
    // as a perfect ground: no height over real ground to offer.
    analysis_->setGroundChoice(false);
    // Tuned: the loading coil, to resonance; its turns follow from Wheeler's
    // formula for the coil entered.
    analysis_->setTuning(
        [this]() -> std::optional<nec::TuneProblem> {
            if (!design_)
                return std::nullopt;
            return nec::whipTuning(design_->first, design_->second);
        },
        [](size_t, double henries) {
            return numtext::significant(henries / units::kMicrohenry, 3) + QStringLiteral(" uh");
        },
        [this](const std::vector<double>& values) {
            mobile::Values& coil = design_->second;
            coil.turns *= std::sqrt(values.at(0) / coil.inductance);
            coil.inductance = values.at(0);
            coil.reactance = units::kTwoPi * design_->first.frequencyHz * coil.inductance;
            showResults({{lbll, numtext::significant(coil.inductance / units::kMicrohenry, 2) + QStringLiteral(" uh")},
                         {lblxc, numtext::significant(coil.reactance, 2) + QStringLiteral(" ohms")},
                         {lblTurns, numtext::significant(coil.turns, 1)}});
            analysis_->designChanged();
        });
    left->addWidget(analysis_);
    left->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(16);
    body->addWidget(new Picture(QStringLiteral("imgWhip"), QStringLiteral(":/pictures/mobilewhip.svg"), this), 1);

    QVBoxLayout* v = panelLayout();
    v->addWidget(addDescription(QStringLiteral(
        "Calculates the capacitance and the inductor required to cancel the capacitative reactance for a mobile HF "
        "antenna that is less than 1/4 wavelength.  The inductor is in series between the source and load and the "
        "capacitor is in parallel with the source.  When selecting the coil diameter, use 3 - 4 inches for high "
        "power operations and 1 - 2 inches for 100 watts.")));
    v->addLayout(body, 1);

    onClick(btnCompute, [this] { btnComputeClick(); });
}

void TUserMobile::btnComputeClick()
{
    mobile::Input in;
    // The messages quote numbers as the results show them.
    if (const char sep = numtext::decimalSeparator().toLatin1())
        in.decimalSeparator = sep;
    double mhz = 0, feet = 0, radiatorIn = 0, coilDiameterIn = 0, coilLengthIn = 0;
    if (!readNumber(edFreq, QStringLiteral("Frequency is not a numerical value, try again"), mhz)
        || !readNumber(edHeight, QStringLiteral("Height is not a numerical value, try again"), feet)
        || !readNumber(edDiameter_R, QStringLiteral("Radiator diameter is not a numerical value, try again"),
                       radiatorIn)
        || !readNumber(edDiameter_C, QStringLiteral("Coil diameter is not a numerical value, try again"),
                       coilDiameterIn)
        || !readNumber(edLength, QStringLiteral("Coil length is not a numerical value, try again"), coilLengthIn))
        return;
    in.frequencyHz = mhz * units::kMHz;
    in.heightMetres = feet * units::kFoot;
    in.radiatorDiameterMetres = radiatorIn * units::kInch;
    in.coilDiameterMetres = coilDiameterIn * units::kInch;
    in.coilLengthMetres = coilLengthIn * units::kInch;

    const auto field = [this](mobile::Field f) -> QLineEdit* {
        switch (f) {
        case mobile::Field::Frequency:
            return edFreq;
        case mobile::Field::Height:
            return edHeight;
        case mobile::Field::RadiatorDiameter:
            return edDiameter_R;
        case mobile::Field::CoilDiameter:
            return edDiameter_C;
        case mobile::Field::CoilLength:
            return edLength;
        }
        return edFreq;
    };
    const auto result = calculate([&] { return mobile::compute(in); }, field, [this] { clearResults(); });
    if (!result)
        return;
    design_.emplace(in, *result);
    analysis_->designChanged();
    const QString inches = QStringLiteral(" in");
    showResults({
        {lblC, numtext::significant(result->capacitance / units::kPicofarad, 2) + QStringLiteral(" pf")},
        {lblxc, numtext::significant(result->reactance, 2) + QStringLiteral(" ohms")},
        {lbll, numtext::significant(result->inductance / units::kMicrohenry, 2) + QStringLiteral(" uh")},
        {lblLength, numtext::significant(coilLengthIn, 2) + inches},
        {lblDiameter, numtext::significant(coilDiameterIn, 2) + inches},
        {lblTurns, numtext::significant(result->turns, 1)},
        {lblR, numtext::significant(result->radiationResistance, 2) + QStringLiteral(" ohms")},
    });
}

void TUserMobile::clearResults()
{
    design_.reset();
    if (analysis_)
        analysis_->designChanged();
    for (QLabel* label : {lblC, lblxc, lbll, lblLength, lblDiameter, lblTurns, lblR})
        label->setText(QStringLiteral("  "));
}

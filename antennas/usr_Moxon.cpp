#include "usr_Moxon.h"

#include "AntennaAnalysis.h"
#include "NecDesigns.h"
#include "NumberText.h"
#include "Picture.h"
#include "RadioGroup.h"
#include "UiServices.h"
#include "Units.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct Column {
    const char* caption;
    const char* suffix; // of the labels' names
    double metres;      // one of the unit
    int decimals;       // finer for the larger units, so each shows about the same resolution
};

constexpr Column kColumns[] = {
    {"      Millimeters", "mm", 1e-3, 2},
    {"Inches", "in", units::kInch, 3},
    {"Feet", "ft", units::kFoot, 4},
    {"Meters", "mt", 1, 5},
};

constexpr const char* kRows[] = {"a", "b", "c", "d", "e"};

} // namespace

TUserMoxon::TUserMoxon(QWidget* owner)
    : TUserPanel(owner)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    edFreq = makeEdit(QStringLiteral("edFreq"));
    // In the order of moxon::DiameterUnit.
    rgUnits = new RadioGroup(QStringLiteral("rgUnits"), QStringLiteral("Wire Diameter Units"),
                             {QStringLiteral("Inches"), QStringLiteral("Millimeters"), QStringLiteral("Feet"),
                              QStringLiteral("Meters")},
                             this, 2);
    rgUnits->setItemIndex(-1);
    edDiameter = makeEdit(QStringLiteral("edDiameter"));
    Button1 = new QPushButton(QStringLiteral("Calculate"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* design = new QGroupBox(QStringLiteral("Design"), this);
    QGridLayout* inGrid = formGrid(design);
    int row = addCaptionedRows(inGrid, 0, {{"Frequency (Mhz)", edFreq}}, Qt::AlignRight);
    inGrid->addWidget(rgUnits, row++, 0, 1, 2);
    row = addCaptionedRows(inGrid, row, {{"Wire Diameter in selected units", edDiameter}}, Qt::AlignRight);
    inGrid->addWidget(Button1, row, 1);

    auto* computed = new QGroupBox(QStringLiteral("Computed Moxon Dimensions"), this);
    QGridLayout* grid = formGrid(computed);
    grid->setHorizontalSpacing(22);
    for (int c = 0; c < 4; ++c) {
        QLabel* caption = captionLabel(QString::fromLatin1(kColumns[c].caption));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        grid->addWidget(caption, 0, c + 1, Qt::AlignRight);
    }
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(captionLabel(QString(QChar('A' + r)) + QLatin1Char(':')), r + 1, 0);
        for (int c = 0; c < 4; ++c) {
            QLabel* label = resultLabel(QStringLiteral("lb%1_%2").arg(QLatin1String(kRows[r]),
                                                                      QLatin1String(kColumns[c].suffix)),
                                        QStringLiteral("00"));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setMinimumWidth(90);
            grid->addWidget(label, r + 1, c + 1);
            results_[r][c] = label;
        }
    }

    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    left->addWidget(design);
    left->addWidget(computed);
    // Fed from 50 ohms, with the wire the outline was computed for.
    analysis_ = new AntennaAnalysis(
        [this]() -> std::optional<nec::Model> {
            if (!design_)
                return std::nullopt;
            return nec::moxonRectangle(*design_, designHz_, designWireMetres_);
        },
        50, this);
    analysis_->setHasFront(true);
    // Tuned: the two tails (the gap kept), to the best SWR on 50 ohms with
    // the front-to-back held.
    analysis_->setTuning(
        [this]() -> std::optional<nec::TuneProblem> {
            if (!design_)
                return std::nullopt;
            return nec::moxonTuning(*design_, designHz_, designWireMetres_);
        },
        [](size_t, double metres) { return numtext::significant(metres / 1e-3, 1) + QStringLiteral(" mm"); },
        [this](const std::vector<double>& values) {
            design_ = nec::moxonTuned(*design_, values);
            showDesign();
            analysis_->designChanged();
        });
    left->addWidget(analysis_);
    left->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(16);
    body->addWidget(new Picture(QStringLiteral("imgOutline"), QStringLiteral(":/pictures/moxon.svg"), this), 1);

    QVBoxLayout* v = panelLayout();
    v->addWidget(addDescription(QStringLiteral(
        "Calculates the dimensions of a Moxon rectangle using equations correlated to NEC antenna modelling for "
        "wire diameters from 1E-5 to 1E-2 wavelengths.")));
    v->addLayout(body, 1);

    onClick(Button1, [this] { Button1Click(); });
}

void TUserMoxon::Button1Click()
{
    moxon::Input in;
    long double mhz = 0;
    if (!readNumber(edFreq, QStringLiteral("Frequency is not a numerical value, try again"), mhz)
        || !readNumber(edDiameter, QStringLiteral("Wire Diameter is not a numerical value, try again"), in.diameter))
        return;
    in.frequencyHz = mhz * units::kMHz;
    if (const int unit = rgUnits->itemIndex(); unit >= 0)
        in.unit = moxon::DiameterUnit(unit);

    const auto field = [this](moxon::Field f) -> QWidget* {
        switch (f) {
        case moxon::Field::Frequency:
            return edFreq;
        case moxon::Field::Units:
            return rgUnits;
        case moxon::Field::Diameter:
            return edDiameter;
        }
        return edFreq;
    };
    const auto result = calculate([&] { return moxon::compute(in); }, field, [this] { clearResults(); });
    if (!result)
        return;
    design_ = *result;
    designHz_ = static_cast<double>(in.frequencyHz);
    // The wire back in metres from its size in wavelengths.
    designWireMetres_ =
        static_cast<double>(moxon::wavelengthMetres(in.frequencyHz) * std::pow(10.0L, result->d1));
    analysis_->designChanged();
    // A caution, not a refusal: the outline follows once it is read.
    if (!result->warning.empty())
        ui().message(QString::fromStdString(result->warning));
    showDesign();
}

void TUserMoxon::showDesign()
{
    std::vector<std::pair<QLabel*, QString>> texts;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            texts.emplace_back(results_[r][c],
                               numtext::significant(double(design_->metres[r] / kColumns[c].metres), kColumns[c].decimals));
    showResults(texts);
}

void TUserMoxon::clearResults()
{
    design_.reset();
    if (analysis_)
        analysis_->designChanged();
    for (const auto& row : results_)
        for (QLabel* label : row)
            label->setText(QStringLiteral("00"));
}

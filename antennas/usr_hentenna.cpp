#include "usr_hentenna.h"

#include "AntennaAnalysis.h"
#include "NecDesigns.h"
#include "NumberText.h"
#include "Picture.h"
#include "RadioGroup.h"
#include "Units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The design names no wire: it is modelled in 2 mm wire (about 12 AWG), as
// the loop is usually built of.
constexpr double kWireDiameter = 0.002;

struct Unit {
    const char* item;
    double fromInches; // the panel's UOM
    const char* text;  // after each dimension
};

// In the order of the "Unit of Measure" items.
constexpr Unit kUnits[] = {
    {"Inches", 1.0, "in"},
    {"Feet", 1.0 / 12, "ft"},
    {"Millimeters", 25.4, "mm"},
    {"Meters", 0.0254, "m"},
};

} // namespace

TUserHentenna::TUserHentenna(QWidget* owner)
    : TUserPanel(owner)
{
    edFreq = makeEdit(QStringLiteral("edFreq"));
    QStringList items;
    for (const Unit& u : kUnits)
        items << QString::fromLatin1(u.item);
    rgUOM = new RadioGroup(QStringLiteral("rgUOM"), QStringLiteral("Unit of Measure"), items, this, 2);
    rgUOM->setItemIndex(0);
    btnCompute = new QPushButton(QStringLiteral("Calculate"), this);
    btnCompute->setObjectName(QStringLiteral("btnCompute"));

    auto* inputs = new QGroupBox(QStringLiteral("Design"), this);
    QGridLayout* inGrid = formGrid(inputs);
    int row = addCaptionedRows(inGrid, 0, {{"Frequency (MHz)", edFreq}});
    inGrid->addWidget(rgUOM, row++, 0, 1, 2);
    inGrid->addWidget(btnCompute, row, 1, Qt::AlignRight);

    auto* results = new QGroupBox(QStringLiteral("Dimensions"), this);
    QGridLayout* outGrid = formGrid(results);
    lblLength = resultLabel(QStringLiteral("lblLength"), QStringLiteral("   "));
    lblHeight = resultLabel(QStringLiteral("lblHeight"), QStringLiteral("   "));
    lblWidth = resultLabel(QStringLiteral("lblWidth"), QStringLiteral("   "));
    lblMatch = resultLabel(QStringLiteral("lblMatch"), QStringLiteral("   "));
    addCaptionedRows(outGrid, 0,
                     {{"Total Outside Length:", lblLength},
                      {"Height H:", lblHeight},
                      {"Width W:", lblWidth},
                      {"Matching section S:", lblMatch}});
    outGrid->setColumnStretch(1, 1);

    auto* note = new QLabel(QStringLiteral("Adjust the matching section distance from the bottom to obtain the best "
                                           "match.  The antenna as depiced, exhibits vertical polarization.  Rotate "
                                           "the antenna 90 degrees for Horizontal polarization. "),
                            this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    column->addWidget(inputs);
    column->addWidget(results);
    column->addWidget(note);
    // Fed from 50 ohms.
    analysis_ = new AntennaAnalysis(
        [this]() -> std::optional<nec::Model> {
            if (!design_)
                return std::nullopt;
            return nec::hentenna(*design_, designHz_, kWireDiameter);
        },
        50, this);
    // Tuned: the feed bar and the loop's height, to the best SWR on 50 ohms.
    analysis_->setTuning(
        [this]() -> std::optional<nec::TuneProblem> {
            if (!design_)
                return std::nullopt;
            return nec::hentennaTuning(*design_, designHz_, kWireDiameter);
        },
        [this](size_t, double metres) { return numtext::significant(metres / shownUnit_, 4) + unitText_; },
        [this](const std::vector<double>& values) {
            design_ = nec::hentennaTuned(*design_, values);
            showDesign();
            analysis_->designChanged();
        });
    column->addWidget(analysis_);
    column->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    body->addLayout(column, 3);
    body->addWidget(new Picture(QStringLiteral("imgHentenna"), QStringLiteral(":/pictures/hentenna.svg"), this), 2);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(14);
    v->addWidget(addDescription(QStringLiteral(
        "The hentenna was first described by Japanese amateurs in the 1970s.  It grew out of the 1.5 wavelength "
        "extended quad, which gives 3.6 dBd of gain but a feed impedance of 73 + j 470 ohms.  The hentenna, a tall "
        "loop half a wavelength high and a sixth of a wavelength wide, has nearly the same gain and is fed at 50 to "
        "70 ohms through a horizontal matching section near its bottom.")));
    v->addLayout(body, 1);

    onExit(edFreq, [this] { edFreqExit(); });
    onPick(rgUOM, [this] { rgUOMClick(); });
    onClick(btnCompute, [this] { btnComputeClick(); });
}

void TUserHentenna::edFreqExit()
{
    double value = 0;
    if (readNumber(edFreq, QStringLiteral("Frequency must be a numerical value greater than 0, try again"), value))
        Frequency = value;
}

bool TUserHentenna::frequencyBeingLeft()
{
    // A click normally takes the focus first, and leaving the field has
    // converted it already. The field still holding the focus means either
    // it refused its text and took the focus back (its message said so), or
    // the clicked control does not take the focus: then the text typed is
    // the frequency meant.
    if (!edFreq->hasFocus())
        return true;
    double value = 0;
    if (!numtext::tryToDouble(edFreq->text(), value))
        return false;
    Frequency = value;
    return true;
}

void TUserHentenna::rgUOMClick()
{
    const int i = rgUOM->itemIndex();
    if (i < 0)
        return;
    UOM = kUnits[i].fromInches;
    unitText_ = u' ' + QString::fromLatin1(kUnits[i].text);
    if (frequencyBeingLeft())
        ComputeHentenna();
}

void TUserHentenna::btnComputeClick()
{
    if (frequencyBeingLeft())
        ComputeHentenna();
}

void TUserHentenna::ComputeHentenna()
{
    // The unit as the length of one of it in metres.
    const double unit = units::kInch / UOM;
    // Converted before the check starts watching: an overflow to hertz is the
    // calculation's own complaint, not a floating-point error.
    const double hertz = Frequency * units::kMHz;
    const auto v = calculate([&] { return hentenna::compute(hertz, unit); },
                             [this](hentenna::Field f) {
                                 switch (f) {
                                 case hentenna::Field::Frequency:
                                     return edFreq;
                                 }
                                 return edFreq;
                             },
                             [this] { clearResults(); });
    if (!v)
        return;
    design_ = *v;
    designHz_ = hertz;
    shownUnit_ = unit;
    analysis_->designChanged();
    showDesign();
}

void TUserHentenna::showDesign()
{
    const double unit = shownUnit_;
    showResults({{lblLength, numtext::significant(design_->length / unit, 4) + unitText_},
                 {lblHeight, numtext::significant(design_->height / unit, 4) + unitText_},
                 {lblWidth, numtext::significant(design_->width / unit, 4) + unitText_},
                 {lblMatch, numtext::significant(design_->match / unit, 4) + unitText_}});
}

void TUserHentenna::clearResults()
{
    design_.reset();
    if (analysis_)
        analysis_->designChanged();
    for (QLabel* label : {lblLength, lblHeight, lblWidth, lblMatch})
        label->setText(QStringLiteral("   "));
}

#include "usr_activefilter.h"

#include "ActiveFilterNetlist.h"
#include "ActiveFilterResponse.h"
#include "ActiveFilterText.h"
#include "AppContext.h"
#include "Chart.h"
#include "ChartDataFile.h"
#include "CircuitExport.h"
#include "NumberText.h"
#include "Picture.h"
#include "PreferredValues.h"
#include "RadioGroup.h"
#include "ShownRange.h"
#include "UiServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <future>
#include <optional>

using activefilter::Field;
using activefilter::Polynomial;
using activefilter::Type;

namespace {

const char* const kTopologies[] = {"Bessel",           "Butterwroth",      "Chebyshev 0.5 dB",
                                   "Chebyshev 1.0 dB", "Chebyshev 2.0 dB", "Chebyshev 3.0 0dB"};
constexpr int kButterworth = 1;
constexpr int kFirstChebyshev = 2;

// Pictures in the order of the types.
const char* const kSchematics[][2] = {{"lowpass", ":/pictures/activelowpass.svg"},
                                      {"higpass", ":/pictures/activehighpass.svg"},
                                      {"bandpass", ":/pictures/activebandpass.svg"}};

const char* const kValueNames[] = {"C11", "C12", "R11", "R12", "R13", "C21", "C22", "R21", "R22", "R23"};
constexpr int kR13 = 4;
constexpr int kR23 = 9;

const char* const kNotes =
    "These 4th-order filters are designed based on the 4th-order polynomials tables that are widely available.  "
    "Initial calculations are based on a value for C11/C21 at 10/fc microfarads (uF).  Capacitor values are rounded "
    "to the nearest Standard Value and the resistors are calculated based on those values.  Pay attention to the "
    "computed resistor values.  If those values are less than 2000 ohms or greater than 250 Kilohms, rescale the "
    "capacitors.  Resistor values are inversely proportional to the capacitor values.  As the value of the capacitor "
    "increases, the value of the resistors will decrease.    The frequency response plot is the response of the "
    "circuit built from the actual component values, with ideal op-amps.  Click the export button to create a "
    "template file that can be opened in LTSpice for further evaluation.";

const char* const kInitialValue = "   0.0";

// The series the parts may be snapped to. The first item of each list is
// today's choice: capacitors from the standard capacitor list, resistors as
// computed; the others are the E-series in the order of rf::Series.
const char* const kSeries[] = {"E6", "E12", "E24", "E48", "E96", "E192"};

QComboBox* seriesBox(const QString& name, const QString& first, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItem(first);
    for (const char* series : kSeries)
        box->addItem(QString::fromLatin1(series));
    return box;
}

std::vector<double> seriesMantissas(int index)
{
    const auto list = rf::mantissas(rf::Series(index - 1));
    return {list.begin(), list.end()};
}

// The chart's frequency unit: the one that puts the corner between 1 and
// 1000, so the axis labels stay short ("0.01" to "100000").
struct AxisUnit {
    double hz;
    const char* title;
};

AxisUnit axisUnit(double cornerHz)
{
    if (cornerHz >= 1e9)
        return {1e9, "Frequency (GHz)"};
    if (cornerHz >= 1e6)
        return {1e6, "Frequency (MHz)"};
    if (cornerHz >= 1e3)
        return {1e3, "Frequency (KHz)"};
    return {1, "Frequency (Hz)"};
}

// Why each part is hard to buy, after its value.
QString hardPartReason(activefilter::Reach reach)
{
    switch (reach) {
    case activefilter::Reach::SmallCapacitor:
        return QStringLiteral("below 10 pF");
    case activefilter::Reach::LowResistor:
        return QStringLiteral("below 2000 ohms");
    case activefilter::Reach::HighResistor:
        return QStringLiteral("above 250 Kilohms");
    }
    return {};
}

// The exported netlist's sweep: two decades either side of the corner, fine
// enough to read the 3 dB point from the printed table.
constexpr int kNetlistPointsPerDecade = 1000;
constexpr double kNetlistDecades = 100;

} // namespace

TUserActiveFilter::TUserActiveFilter(QWidget* owner, FiltersSession& session)
    : TUserPanel(owner)
    , session_(session)
{
    setStyleSheet(QStringLiteral("TUserActiveFilter { background: white; }"));
    // The diagram and the curve are both in view (one above the other), so
    // that a design's schematic, values and response are seen together.
    auto* PageControl1 = new QWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* pages = new QVBoxLayout(PageControl1);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(buildDiagram());
    auto* lower = new QHBoxLayout;
    auto* inputAndNotes = new QVBoxLayout;
    inputAndNotes->addWidget(buildInput());
    inputAndNotes->addWidget(buildNotes(), 1);
    lower->addLayout(inputAndNotes);
    auto* TabSheet2 = new QGroupBox(QStringLiteral("Response Plot"), PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* plot = new QVBoxLayout(TabSheet2);
    plot->addWidget(buildChart());
    lower->addWidget(TabSheet2, 1);
    pages->addLayout(lower, 1);
    panelLayout()->addWidget(PageControl1, 1);

    Image1->setCurrentIndex(0);
    btnExport->setEnabled(session_.simulatorFolderExists);
    cboType->setCurrentIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{values[kR13], values[kR23], lbr13, lbr23, lblBW, edBW, lblHZ})
        w->setVisible(false);

    on(cboType, &QComboBox::activated, [this] { cboTypeSelect(); });
    onPick(rgft, [this] { rgftClick(); });
    onClick(btnlp_calculate, [this] { btnlp_calculateClick(); });
    onClick(btnScaleCap, [this] { btnScaleCapClick(); });
    onClick(btnExport, [this] { btnExportClick(); });
    on(cbCapSeries, &QComboBox::activated, [this] { seriesSelect(); });
    on(cbResSeries, &QComboBox::activated, [this] { seriesSelect(); });
}

QWidget* TUserActiveFilter::buildDiagram()
{
    auto* TabSheet1 = new QGroupBox(QStringLiteral("Diagram"), this);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    Image1 = new QStackedWidget(TabSheet1);
    Image1->setObjectName(QStringLiteral("Image1"));
    for (const auto& [name, resource] : kSchematics)
        Image1->addWidget(new Picture(QString::fromLatin1(name), QString::fromLatin1(resource), Image1));
    Image1->setFixedHeight(160);
    auto* box = new QVBoxLayout(TabSheet1);
    box->setSpacing(2);
    box->addWidget(Image1);
    box->addWidget(buildValues());
    return TabSheet1;
}

QWidget* TUserActiveFilter::buildValues()
{
    auto* GridPanel1 = new QWidget(this);
    GridPanel1->setObjectName(QStringLiteral("GridPanel1"));
    QFont bold = font();
    bold.setBold(true);
    GridPanel1->setFont(bold);
    auto* grid = new QGridLayout(GridPanel1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Stage 1"), GridPanel1), 0, 0, 1, 5, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Stage 2"), GridPanel1), 0, 5, 1, 5, Qt::AlignCenter);
    btnExport = new QPushButton(QStringLiteral("Export"), GridPanel1);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setToolTip(QStringLiteral("Create LTSpice schematic and plot file"));
    btnExport->setEnabled(false);
    grid->addWidget(btnExport, 0, 9);
    for (int i = 0; i < 10; ++i) {
        auto* name = new QLabel(QString::fromLatin1(kValueNames[i]), GridPanel1);
        grid->addWidget(name, 1, i, Qt::AlignCenter);
        if (i == kR13)
            lbr13 = name;
        if (i == kR23)
            lbr23 = name;
        values[i] = new QLabel(QString::fromLatin1(kInitialValue), GridPanel1);
        values[i]->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(kValueNames[i]));
        values[i]->setMinimumWidth(74);
        grid->addWidget(values[i], 2, i, Qt::AlignCenter);
    }
    lbr13->setObjectName(QStringLiteral("lbr13"));
    lbr23->setObjectName(QStringLiteral("lbr23"));
    return GridPanel1;
}

QWidget* TUserActiveFilter::buildInput()
{
    auto* GroupBox1 = new QGroupBox(QStringLiteral("User Input"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QStringList topologies;
    for (const char* t : kTopologies)
        topologies << QString::fromLatin1(t);
    rgft = new RadioGroup(QStringLiteral("rgft"), QStringLiteral("Filter Topology"), topologies, GroupBox1, 3);
    rgft->setItemIndex(-1);

    cboType = new QComboBox(GroupBox1);
    cboType->setObjectName(QStringLiteral("cboType"));
    cboType->addItems({QStringLiteral("Low Pass"), QStringLiteral("High Pass"), QStringLiteral("Band Pass")});
    edfreq = makeEdit(QStringLiteral("edfreq"));
    rbhz = new QRadioButton(QStringLiteral("Hz"), GroupBox1);
    rbhz->setObjectName(QStringLiteral("rbhz"));
    rbhz->setChecked(true);
    rblkhz = new QRadioButton(QStringLiteral("KHz"), GroupBox1);
    rblkhz->setObjectName(QStringLiteral("rblkhz"));
    lblBW = captionLabel(QStringLiteral("Bandwidth"), QStringLiteral("lblBW"));
    edBW = makeEdit(QStringLiteral("edBW"));
    edBW->setText(QStringLiteral("1000"));
    lblHZ = captionLabel(QStringLiteral("Hz"), QStringLiteral("lblHZ"));
    btnlp_calculate = new QPushButton(QStringLiteral("Calculate"), GroupBox1);
    btnlp_calculate->setObjectName(QStringLiteral("btnlp_calculate"));
    btnScaleCap = new QPushButton(QStringLiteral("Scale Cap"), GroupBox1);
    btnScaleCap->setObjectName(QStringLiteral("btnScaleCap"));
    cbCapSeries = seriesBox(QStringLiteral("cbCapSeries"), QStringLiteral("Standard"), GroupBox1);
    cbResSeries = seriesBox(QStringLiteral("cbResSeries"), QStringLiteral("Exact"), GroupBox1);

    QGridLayout* grid = formGrid();
    grid->addWidget(captionLabel(QStringLiteral("Filter Type"), QStringLiteral("Label17")), 0, 0);
    grid->addWidget(cboType, 1, 0);
    grid->addWidget(captionLabel(QStringLiteral("Corner Frequency"), QStringLiteral("Label1")), 0, 1);
    grid->addWidget(edfreq, 1, 1);
    grid->addWidget(rbhz, 1, 2);
    grid->addWidget(rblkhz, 1, 3);
    grid->addWidget(lblBW, 2, 1);
    grid->addWidget(edBW, 3, 1);
    grid->addWidget(lblHZ, 3, 2);
    grid->addWidget(btnlp_calculate, 2, 0);
    grid->addWidget(btnScaleCap, 3, 0);
    grid->addWidget(captionLabel(QStringLiteral("C series"), QStringLiteral("lblCapSeries")), 4, 0);
    grid->addWidget(cbCapSeries, 5, 0);
    grid->addWidget(captionLabel(QStringLiteral("R series"), QStringLiteral("lblResSeries")), 4, 1);
    grid->addWidget(cbResSeries, 5, 1);
    grid->setColumnStretch(4, 1);

    auto* box = new QVBoxLayout(GroupBox1);
    box->addWidget(rgft);
    box->addLayout(grid);
    return GroupBox1;
}

QWidget* TUserActiveFilter::buildNotes()
{
    auto* GroupBox2 = new QGroupBox(QStringLiteral("Filter Notes"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* Memo1 = new QPlainTextEdit(QString::fromLatin1(kNotes), GroupBox2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setMinimumHeight(48);
    auto* box = new QVBoxLayout(GroupBox2);
    box->addWidget(Memo1);
    return GroupBox2;
}

Chart* TUserActiveFilter::buildChart()
{
    Chart1 = new Chart(QStringLiteral("Chart1"), QString(), this, true);
    Chart1->addSeries(QStringLiteral("db Loss"), Chart::Side::Left);
    Chart1->setSeriesColor(0, Qt::red, 1);
    // The points are in hertz, whatever unit the corner frequency was typed in.
    Chart1->setAxisTitles(QStringLiteral("Frequency (Hz)"), QStringLiteral("Frequency Response : dB"));
    Chart1->setAxisTitleColors(Qt::red, Qt::blue);
    Chart1->chart()->legend()->hide();
    // Tens of thousands of points are denser than the pixels: the chart
    // draws two a pixel column (each column's lowest and highest, so the
    // ripple and the stop band's depth stay as computed) with a thin,
    // unsmoothed line; the chart data file keeps every point.
    Chart1->setThinnedDrawing(true);
    Chart1->setRenderHint(QPainter::Antialiasing, false);
    Chart1->setMinimumSize(360, 260);
    return Chart1;
}

Type TUserActiveFilter::type() const
{
    return Type(cboType->currentIndex());
}

void TUserActiveFilter::cboTypeSelect()
{
    // The values and the curve belong to the designed type: beside another
    // type's schematic they would mislead, so they go until the next design.
    if (designedFc_ > 0 && values_.type != type())
        clearResults();
    const bool bandPass = type() == Type::BandPass;
    Image1->setCurrentIndex(cboType->currentIndex());
    for (QWidget* w : std::initializer_list<QWidget*>{values[kR13], lbr13, lbr23, lblBW, edBW, values[kR23], lblHZ})
        w->setVisible(bandPass);
    values[kR13]->setText(QStringLiteral("0.0"));
    values[kR23]->setText(QStringLiteral("0.0"));
    // A band pass is staggered from a second-order Bessel or Butterworth.
    const auto items = rgft->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int i = kFirstChebyshev; i < items.size(); ++i)
        items[i]->setEnabled(!bandPass);
    const bool wasButterworth = rgft->itemIndex() == kButterworth;
    rgft->setItemIndex(kButterworth);
    if (!wasButterworth)
        rgftClick();
}

void TUserActiveFilter::rgftClick()
{
    const int index = rgft->itemIndex();
    if (index >= 0 && index <= int(Polynomial::Chebyshev3))
        session_.activePolynomial = Polynomial(index);
}

void TUserActiveFilter::btnlp_calculateClick()
{
    double value = 0;
    if (!readNumber(edfreq, QStringLiteral("Frequency is not a numerical value, try again"), value))
        return;
    if (refusedForRange(shownrange::firstEntryOutside<Field>({{value, "Corner frequency", Field::Frequency}})))
        return;
    FC = rbhz->isChecked() ? value : value * 1000;
    // A corner of 0 gives no capacitor; the design reports the frequency.
    design(FC > 0 ? activefilter::startingCapacitor(FC) : 0, Field::Frequency);
}

void TUserActiveFilter::btnScaleCapClick()
{
    const std::optional<QString> typed = ui().inputQuery(
        QStringLiteral("Scale Capicator"), QStringLiteral("Enter a new value for c11/c21 using  units of u, n, or p"),
        QString());
    // Cancel is the user's choice, not a mistake: nothing to report.
    if (!typed)
        return;
    const QString answer = *typed;
    // A unit letter is looked at before the number, so that "4.7nF" is
    // refused for its unit rather than for "4.7n".
    if (answer.isEmpty()) {
        ui().message(QStringLiteral("Capicator values is not a numerical value, try again"));
        return;
    }
    const QString unit = answer.right(1);
    double scale = 0;
    if (unit == u"u")
        scale = 0.000001;
    else if (unit == u"n")
        scale = 0.000000001;
    else if (unit == u"p")
        scale = 0.000000000001;
    else {
        ui().message(QStringLiteral("Unit of Measure is invalid, try again"));
        return;
    }
    double number = 0;
    if (!numtext::tryToDouble(answer.left(answer.size() - 1), number)) {
        ui().message(QStringLiteral("Capicator values is not a numerical value, try again"));
        return;
    }
    if (refusedForRange(shownrange::firstEntryOutside<Field>({{number, "Capacitor value", Field::Capacitor}})))
        return;
    design(number * scale, Field::Capacitor);
}

bool TUserActiveFilter::refusedForRange(const std::optional<InputProblem<Field>>& problem)
{
    if (!problem)
        return false;
    complain(*problem, [this](Field field) { return control(field); });
    // The values shown no longer answer what was entered.
    clearResults();
    return true;
}

QWidget* TUserActiveFilter::control(Field field) const
{
    switch (field) {
    case Field::Frequency:
        return edfreq;
    case Field::Bandwidth:
        return edBW;
    case Field::Capacitor:
        return btnScaleCap;
    case Field::Polynomial:
        return rgft;
    }
    return nullptr;
}

void TUserActiveFilter::clearResults()
{
    for (QLabel* label : values)
        label->setText(QString::fromLatin1(kInitialValue));
    Chart1->clearSeries();
    values_ = {};
    designedFc_ = 0;
}

void TUserActiveFilter::design(double capacitor, Field entry)
{
    if (!session_.activePolynomial) {
        ui().message(QStringLiteral("Choose a Filter Topology, then Calculate again"));
        return;
    }
    activefilter::Input in{type(), *session_.activePolynomial, FC, 0, capacitor};
    if (in.type == Type::BandPass) {
        if (!readNumber(edBW, QStringLiteral("Bandwidth is not a numericl value, try again"), in.bandwidth))
            return;
        if (refusedForRange(shownrange::firstEntryOutside<Field>({{in.bandwidth, "Bandwidth", Field::Bandwidth}})))
            return;
    }
    showDesign(in, entry);
}

void TUserActiveFilter::showDesign(const activefilter::Input& in, Field entry)
{
    // A typed capacitor is kept within the standard list's span: zero and
    // negative values are the design's to refuse. The E-series have no span.
    if (entry == Field::Capacitor && in.capacitor > 0 && standardCapacitors()
        && refusedForRange(activefilter::capacitorOutsideStandard(in.capacitor, session_.standardCapacitorValues)))
        return;
    const auto designed = calculate([&] { return activefilter::design(in, snapping()); },
                                    [this](Field field) { return control(field); });
    if (!designed || refusedForRange(activefilter::firstPartOutsideShown(*designed, entry)))
        return;
    values_ = *designed;
    designedInput_ = in;
    designedEntry_ = entry;
    designedFc_ = in.frequency;
    showValues();
    PlotFilter();
    warnHardToBuy();
}

bool TUserActiveFilter::standardCapacitors() const
{
    return cbCapSeries->currentIndex() <= 0;
}

activefilter::Snapping TUserActiveFilter::snapping() const
{
    activefilter::Snapping s;
    s.capacitors = standardCapacitors() ? rf::mantissasOf(session_.standardCapacitorValues)
                                        : seriesMantissas(cbCapSeries->currentIndex());
    if (cbResSeries->currentIndex() > 0)
        s.resistors = seriesMantissas(cbResSeries->currentIndex());
    return s;
}

void TUserActiveFilter::seriesSelect()
{
    // The values shown follow the series chosen: the design they came from
    // is made again, from the same entries.
    if (designedFc_ > 0)
        showDesign(designedInput_, designedEntry_);
}

QString TUserActiveFilter::shownPart(const activefilter::Part& part)
{
    return part.capacitor ? activefiltertext::shownCapacitor(part.value) : activefiltertext::shownResistor(part.value);
}

QLabel* TUserActiveFilter::valueLabel(const char* name) const
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (std::strcmp(kValueNames[i], name) == 0)
            return values[i];
    return nullptr;
}

void TUserActiveFilter::showValues()
{
    // The third resistors are the band pass's alone; outside it their labels
    // stay hidden and keep their text.
    std::vector<std::pair<QLabel*, QString>> shown;
    for (const activefilter::Part& part : activefilter::parts(values_))
        shown.push_back({valueLabel(part.name), shownPart(part)});
    showResults(shown);
}

void TUserActiveFilter::warnHardToBuy()
{
    const auto hard = activefilter::hardToBuy(values_);
    if (hard.empty())
        return;
    QString text = QStringLiteral("These parts are hard to buy or to build with:");
    for (const activefilter::HardPart& h : hard)
        text += QStringLiteral("\n%1 = %2, %3").arg(QString::fromLatin1(h.part.name), shownPart(h.part),
                                                    hardPartReason(h.reach));
    text += QStringLiteral("\nRescale the capacitors with Scale Cap.");
    ui().message(text);
}

void TUserActiveFilter::PlotFilter()
{
    const FloatingPointCheck fp;
    const auto curve = activefilter::response(values_, activefilter::chartFrequencies(values_.type, designedFc_));
    fp.raiseIfAny(curve);
    // The file holds hertz; the chart the unit its axis is titled in.
    const AxisUnit unit = axisUnit(designedFc_);
    std::vector<QPointF> file;
    std::vector<std::vector<QPointF>> points(1);
    file.reserve(curve.size());
    points[0].reserve(curve.size());
    for (const auto& p : curve) {
        file.emplace_back(p.hz, p.db);
        points[0].emplace_back(p.hz / unit.hz, p.db);
    }
    // The file's text is made while the chart takes the points: they are the
    // plot's two largest costs and share nothing but the points.
    auto text = std::async(std::launch::async, [&file] { return chartDataText(file); });
    Chart1->setAxisTitles(QString::fromLatin1(unit.title), QStringLiteral("Frequency Response : dB"));
    Chart1->fillAll(points);
    writeChartData(text.get());
}

void TUserActiveFilter::btnExportClick()
{
    if (!(designedFc_ > 0)) {
        ui().message(QStringLiteral("Calculate a filter before exporting it"));
        return;
    }
    using activefiltertext::exportedCapacitor;
    using activefiltertext::exportedResistor;
    // The template of the designed type, whatever the list shows now: the
    // schematic and the netlist hold the same circuit.
    static const char* const kTemplates[] = {"activelp", "activehp", "activebp"};
    const QString base = QString::fromLatin1(kTemplates[int(values_.type)]);
    const auto& s = values_.stages;
    const std::string title = activefilter::curveDescription(values_.type);
    CircuitExport job;
    job.folder = session_.simulatorFolder;
    job.schematicTemplate = base + QStringLiteral(".asc");
    job.plotTemplate = base + QStringLiteral(".plt");
    job.replacements = {
        {QStringLiteral("%C11%"), exportedCapacitor(s[0].c1)}, {QStringLiteral("%C12%"), exportedCapacitor(s[0].c2)},
        {QStringLiteral("%C21%"), exportedCapacitor(s[1].c1)}, {QStringLiteral("%C22%"), exportedCapacitor(s[1].c2)},
        {QStringLiteral("%R11%"), exportedResistor(s[0].r1)},  {QStringLiteral("%R12%"), exportedResistor(s[0].r2)},
        {QStringLiteral("%R13%"), exportedResistor(s[0].r3)},  {QStringLiteral("%R21%"), exportedResistor(s[1].r1)},
        {QStringLiteral("%R22%"), exportedResistor(s[1].r2)},  {QStringLiteral("%R23%"), exportedResistor(s[1].r3)},
    };
    job.netlist = activefilter::spiceNetlist(values_, title, kNetlistPointsPerDecade, designedFc_ / kNetlistDecades,
                                             designedFc_ * kNetlistDecades);
    ExportCircuit(job);
}

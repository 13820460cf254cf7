/*
 * Turns a frequency range, a feed impedance, an element diameter, a taper and a relative spacing
 * into a log-periodic dipole array, and shows it as labels, two drop-down lists and a text report.
 * The handlers of the edits, unit buttons and sliders only store their values in members; nothing
 * is computed until "Make", which first takes in a field still being edited and then runs
 * MakeDesign. A successful run stores the design in design_ together with the inputs it came from,
 * and the analysis widget reads it from there through callbacks. Tuning writes its results back
 * into the same design_, while a failed calculation empties it and hides the results. Whenever
 * design_ changes, analysis_->designChanged() has to follow.
 */
#include "usr_lpda.h"

#include "AntennaAnalysis.h"
#include "DateTime.h"
#include "NecDesigns.h"
#include "NumberText.h"
#include "Picture.h"
#include "Units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Units per metre, used as divisors: an entered 10 stands for 10 / 1000 = 0.01 m in millimetres
// and for about 0.254 m in inches.
constexpr double kInchesPerMetre = 39.37007874;
constexpr double kMillimetresPerMetre = 1000;

// A slider holds whole numbers only, so the taper and spacing bars count thousandths: position 850
// is 0.850. The tracking handlers divide by 1000, and setOptimalSpacing multiplies by it.
QSlider* trackBar(const QString& name, int minimum, int maximum, int position, QWidget* parent)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setValue(position);
    bar->setMinimumWidth(180);
    return bar;
}

QLabel* symbol(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setItalic(true);
    label->setFont(f);
    return label;
}

// The report's time stamp: the user's short date and long time.
QString reportTime()
{
    const QLocale locale = numtext::locale();
    const QDateTime now = datetime::currentUtc().toLocalTime();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(u't'); // the zone name is not part of the time
    // Removing the zone letter can leave a space at the end of the format, as in "HH:mm:ss ",
    // hence the trim.
    return locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), timeFormat.trimmed());
}

QString f4(double value)
{
    return numtext::significant(value, 4);
}

} // namespace

// Builds the four tabs first, then sets the starting taper and spacing, and connects the signals
// last, so that filling in the widgets runs none of the handlers. GridPanel1 and designColumn_
// must exist before placeAnalysis is called, because it uses both.
TUserLPDA::TUserLPDA(QWidget* owner)
    : TUserPanel(owner)
{
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));

    // Design
    auto* design = new QWidget;
    auto* input = new QGroupBox(QStringLiteral("User Input"), design);
    QGridLayout* in = formGrid(input);
    edF1 = makeEdit(QStringLiteral("edF1"));
    // The defaults in the user's own number format, so they read back.
    edF1->setText(numtext::fixed(0, 1));
    edFN = makeEdit(QStringLiteral("edFN"));
    edFN->setText(numtext::fixed(0, 1));
    edZO = makeEdit(QStringLiteral("edZO"));
    // Whole numbers carry no decimal separator, so these two defaults need no locale formatting,
    // unlike the 0.0 of the frequencies.
    edZO->setText(QStringLiteral("50"));
    edDiameter = makeEdit(QStringLiteral("edDiameter"));
    edDiameter->setText(QStringLiteral("10"));
    rbMM = new QRadioButton(QStringLiteral("mm"), input);
    rbMM->setObjectName(QStringLiteral("rbMM"));
    rbMM->setChecked(true);
    rbInches = new QRadioButton(QStringLiteral("inches"), input);
    rbInches->setObjectName(QStringLiteral("rbInches"));
    edTaper = makeEdit(QStringLiteral("edTaper"));
    edTaper->setReadOnly(true);
    // Taper from 0.800 to 0.980, starting at 0.850. The edit beside it is read-only and merely
    // mirrors the bar.
    tbTaper = trackBar(QStringLiteral("tbTaper"), 800, 980, 850, input);
    edSpacing = makeEdit(QStringLiteral("edSpacing"));
    edSpacing->setReadOnly(true);
    // Spacing from 0.030 to 0.187, starting at 0.068. The upper end is only the initial one: each
    // successful design moves it to that design's optimum.
    tbSpacing = trackBar(QStringLiteral("tbSpacing"), 30, 187, 68, input);
    btnMake = new QPushButton(QStringLiteral("Make"), input);
    btnMake->setObjectName(QStringLiteral("btnMake"));

    const auto unitCaption = [input](const char* text) { return new QLabel(QString::fromUtf8(text), input); };
    int row = 0;
    // Captures row by reference and advances it, so after the last call row is the first free
    // line, which is where the "Make" button goes.
    const auto addRow = [&](const char* caption, QWidget* field, QWidget* after) {
        in->addWidget(captionLabel(QString::fromUtf8(caption)), row, 0);
        in->addWidget(field, row, 1);
        if (after)
            in->addWidget(after, row, 2);
        ++row;
    };
    addRow("Lowest Frequency (𝑓1)", edF1, unitCaption("MHZ"));
    addRow("Highest Frequency (𝑓n)", edFN, unitCaption("MHz"));
    addRow("Characteristic input impedance (𝑍c,in)", edZO, unitCaption("Ω"));
    auto* units = new QWidget(input);
    auto* unitRow = new QHBoxLayout(units);
    unitRow->setContentsMargins(0, 0, 0, 0);
    unitRow->addWidget(rbMM);
    unitRow->addWidget(rbInches);
    addRow("Diameter of the shortest element N (⌀𝑁)", edDiameter, units);
    addRow("Taper (𝜏)", edTaper, tbTaper);
    addRow("Relative Spacing (𝜎)", edSpacing, tbSpacing);
    in->addWidget(btnMake, row, 2, Qt::AlignRight);

    GridPanel1 = new QGroupBox(QStringLiteral("Resulting Design"), design);
    GridPanel1->setObjectName(QStringLiteral("GridPanel1"));
    QGridLayout* out = formGrid(GridPanel1);
    lbl_B = resultLabel(QStringLiteral("lbl_B"));
    lbl_opt = resultLabel(QStringLiteral("lbl_opt"));
    lbl_apex = resultLabel(QStringLiteral("lbl_apex"));
    lbl_bar = resultLabel(QStringLiteral("lbl_bar"));
    lbl_bs = resultLabel(QStringLiteral("lbl_bs"));
    lbl_n = resultLabel(QStringLiteral("lbl_n"));
    lbl_l = resultLabel(QStringLiteral("lbl_l"));
    cbo_l = new QComboBox(GridPanel1);
    cbo_l->setObjectName(QStringLiteral("cbo_l"));
    cbo_d = new QComboBox(GridPanel1);
    cbo_d->setObjectName(QStringLiteral("cbo_d"));
    lbl_zterm = resultLabel(QStringLiteral("lbl_zterm"));
    lbl_zcn = resultLabel(QStringLiteral("lbl_zcn"));
    lbl_zcfeed = resultLabel(QStringLiteral("lbl_zcfeed"));
    const std::pair<const char*, const char*> captions[] = {
        {"relative operating bandwidth", "𝐵"},
        {"optimal spacing", "𝜎opt"},
        {"cotangent of the apex half-angle", "cot𝛼"},
        {"relative bandwidth of the active region", "𝐵ar"},
        {"relative bandwidth of the structure", "𝐵S"},
        {"number of elements, rounded to an integer", "⌊𝑁⌉"},
        {"boom length", "𝐿"},
        {"length of dipole element 𝑖", "ℓ𝑖"},
        {"distance between element centres 𝑖", "𝑑𝑖,𝑖+1"},
        {"length of the terminating stub  𝑍term", "ℓ𝑍term"},
        {"average characteristic impedance of the shortest element N", "𝑍c,𝑁"},
        {"required characteristic impedance of the feeder connecting the elements", "𝑍c,feed"},
    };
    // Matched to captions by position: entry i here is the value described by entry i there. A
    // result added or moved must change in both arrays, and the loop's 12 must stay equal to their
    // length.
    QWidget* values[] = {lbl_B, lbl_opt, lbl_apex, lbl_bar, lbl_bs, lbl_n, lbl_l, cbo_l, cbo_d, lbl_zterm, lbl_zcn,
                         lbl_zcfeed};
    for (int i = 0; i < 12; ++i) {
        out->addWidget(new QLabel(QString::fromUtf8(captions[i].first), GridPanel1), i, 0);
        out->addWidget(symbol(QString::fromUtf8(captions[i].second), GridPanel1), i, 1);
        out->addWidget(values[i], i, 2);
    }
    out->setColumnStretch(2, 1);
    // Stays hidden until a design succeeds, and is hidden again by clearResults when one fails.
    GridPanel1->hide();

    designColumn_ = new QVBoxLayout(design);
    designColumn_->setSpacing(12);
    designColumn_->addWidget(input);
    designColumn_->addWidget(GridPanel1);
    // Called between the results and the stretch, because it appends to the column: the analysis
    // lands under the results and the stretch takes the space left below.
    placeAnalysis(50);
    designColumn_->addStretch(1);
    tabs->addTab(design, QStringLiteral("Design"));

    // Element Results
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabs->addTab(Memo1, QStringLiteral("Element Results"));

    // LPDA View
    tabs->addTab(new Picture(QStringLiteral("imgLPDA"), QStringLiteral(":/pictures/lpda.svg")),
                 QStringLiteral("LPDA View"));

    // Design Constant
    auto* constant = new QWidget;
    auto* constantColumn = new QVBoxLayout(constant);
    auto* note = new QLabel(QString::fromUtf8(
        "The free-space directivity of a log-periodic dipole array (LPDA) is a function of its taper 𝜏  and its "
        "chosen spacing 𝜎.  Decreasing 𝜎 will decrease the boom length 𝐿 and the number of elements 𝑁.  Due to "
        "space and resource constraints, amateur radio log-periodic antennas are often limited to values of 𝜏 "
        "between 0.88 and 0.95, with values of 𝜎 between 0.03 and 0.06."));
    note->setObjectName(QStringLiteral("lblDesignConstant"));
    note->setWordWrap(true);
    constantColumn->addWidget(note);
    constantColumn->addWidget(
        new Picture(QStringLiteral("imgDirectivity"), QStringLiteral(":/pictures/lpdadirectivity.svg")), 1);
    tabs->addTab(constant, QStringLiteral("Design Constant"));

    panelLayout()->addWidget(tabs);

    // These must agree with the bars' starting positions, 850 and 68. The bars are not connected
    // yet, so their positions have not reached Taper and Spacing by themselves.
    setTaper(0.85);
    setSpacing(0.068);

    onExit(edF1, [this] { edF1Exit(); });
    onExit(edFN, [this] { edFNExit(); });
    onExit(edZO, [this] { edZOExit(); });
    onExit(edDiameter, [this] { edDiameterExit(); });
    onClick(rbMM, [this] { rbMMClick(); });
    onClick(rbInches, [this] { rbInchesClick(); });
    on(tbTaper, &QSlider::valueChanged, [this] { tbTaperTracking(); });
    on(tbSpacing, &QSlider::valueChanged, [this] { tbSpacingTracking(); });
    onClick(btnMake, [this] { btnMakeClick(); });
}

void TUserLPDA::setTaper(double value)
{
    Taper = value;
    edTaper->setText(numtext::fixed(value, 3));
}

void TUserLPDA::setSpacing(double value)
{
    Spacing = value;
    edSpacing->setText(numtext::fixed(value, 3));
}

void TUserLPDA::setOptimalSpacing(double value)
{
    OptimalSpacing = value;
    // A spacing beyond the optimum only lengthens the boom; the track bar
    // stops there (and takes the spacing with it when it stood beyond).
    tbSpacing->setMaximum(static_cast<int>(std::trunc(value * 1000)));
}

// Creates the analysis widget and appends it to the design column. Its callbacks capture this and
// read design_ each time they run, so they follow the current design and return nothing while
// there is none.
void TUserLPDA::placeAnalysis(double feedOhms)
{
    // Every element modelled in the shortest one's diameter, over the band
    // entered, with the patterns at its middle.
    auto* made = new AntennaAnalysis(
        [this]() -> std::optional<nec::Model> {
            if (!design_)
                return std::nullopt;
            return nec::lpda(design_->design, design_->f1, design_->fn, design_->diameter);
        },
        feedOhms, GridPanel1->parentWidget());
    made->setHasFront(true);
    // Tuned: the feeder's impedance and the stub, to the least worst SWR
    // over the band.
    made->setTuning(
        [this]() -> std::optional<nec::TuneProblem> {
            if (!design_)
                return std::nullopt;
            // Takes the impedance stored with the design rather than Zo, which changes as soon as
            // another value is entered and may no longer belong to the design shown.
            return nec::lpdaTuning(design_->design, design_->f1, design_->fn, design_->diameter, design_->feedOhms);
        },
        [](size_t index, double value) {
            // Value 0 is the feeder's impedance in ohms and value 1 the stub's length in metres,
            // the same order in which the next callback stores them.
            return numtext::significant(value, 3) + (index == 0 ? QStringLiteral(" Ω") : QStringLiteral(" m"));
        },
        [this](const std::vector<double>& values) {
            // A reference, so the tuned values replace the computed ones inside design_ and later
            // models use them. Element lengths and spacings are untouched, which is why only two
            // labels are refreshed.
            lpda::Design& d = design_->design;
            d.feederImpedance = values.at(0);
            d.stub = values.at(1);
            showResults({{lbl_zterm, numtext::significant(d.stub, 3) + QStringLiteral(" m")},
                         {lbl_zcfeed, numtext::significant(d.feederImpedance, 3) + QStringLiteral(" Ω")}});
            // Appended, so the report keeps the calculated values above the tuned ones, and tuning
            // again adds another entry.
            Memo1->appendPlainText(QStringLiteral("\nTuned with NEC-2 to the least worst SWR over the band: "
                                         "Zc_feed = %1 Ω, ℓ_Zterm = %2 m")
                              .arg(numtext::significant(d.feederImpedance, 3), numtext::significant(d.stub, 4)));
            // Comes after the new values are stored, since the callbacks read them from design_.
            analysis_->designChanged();
        });
    designColumn_->addWidget(made);
    analysis_ = made;
}

// Returns false when the text is not accepted, leaving F1 at its previous value. Leaving the field
// ignores the result, but btnMakeClick uses it to stop before designing with that old value. The
// field is in MHz and F1 in hertz, so 14 is stored as 14,000,000.
bool TUserLPDA::edF1Exit()
{
    double value = 0;
    if (!readNumber(edF1, QStringLiteral("Lowest frequency is not a numerical value, try again"), value))
        return false;
    F1 = value * units::kMHz;
    return true;
}

bool TUserLPDA::edFNExit()
{
    double value = 0;
    if (!readNumber(edFN, QStringLiteral("Highest frequency is not a numerical value, try again"), value))
        return false;
    Fn = value * units::kMHz;
    return true;
}

bool TUserLPDA::edZOExit()
{
    return readNumber(edZO, QStringLiteral("Impedance value is not a numerical value, try again"), Zo);
}

bool TUserLPDA::edDiameterExit()
{
    double value = 0;
    if (!readNumber(edDiameter, QStringLiteral("Element Diameter is not a numerical value, try again"), value))
        return false;
    // Kept as typed, without its unit, so that switching between mm and inches afterwards
    // reinterprets the number without the field being read again.
    diameterEntered_ = value;
    return true;
}

// The unit applies to the number in the field, whenever it was entered.
void TUserLPDA::rbMMClick()
{
    unitDivisor_ = kMillimetresPerMetre;
}

void TUserLPDA::rbInchesClick()
{
    unitDivisor_ = kInchesPerMetre;
}

// Updates the stored taper and its display only; the design on screen keeps the taper it was made
// with until "Make" is pressed.
void TUserLPDA::tbTaperTracking()
{
    setTaper(tbTaper->value() / 1000.0);
}

void TUserLPDA::tbSpacingTracking()
{
    setSpacing(tbSpacing->value() / 1000.0);
}

void TUserLPDA::btnMakeClick()
{
    // "Make" does not take the focus from a field on every platform: a field
    // still holding it is read as if it were left, unless it holds it because
    // it has just refused that very text (its message has been shown).
    const std::pair<QLineEdit*, bool (TUserLPDA::*)()> fields[] = {
        {edF1, &TUserLPDA::edF1Exit},
        {edFN, &TUserLPDA::edFNExit},
        {edZO, &TUserLPDA::edZOExit},
        {edDiameter, &TUserLPDA::edDiameterExit},
    };
    // Only the field with the focus needs reading, as the others stored their values when they
    // were left. A refusal, whether old or new, ends the click without a calculation, and the
    // results on screen stay.
    for (const auto& [field, exit] : fields) {
        if (!field->hasFocus())
            continue;
        if (stillRefused(field))
            return;
        if (!(this->*exit)())
            return;
    }
    MakeDesign();
}

// Computes the design from the stored members, keeps it for the analysis, and then fills the
// report, labels and lists. When the calculation gives no result it returns at once, with nothing
// of the new attempt stored.
void TUserLPDA::MakeDesign()
{
    lpda::Input in;
    in.f1 = F1;
    in.fn = Fn;
    in.zo = Zo;
    in.diameter = diameter();
    // The length in metres of one entered unit: 0.001 for millimetres, about 0.0254 for inches.
    in.diameterUnit = 1 / unitDivisor_;
    in.taper = Taper;
    in.spacing = Spacing;
    // The second argument translates the input named by the calculation into the widget that holds
    // it; the third empties the panel so that no earlier design stays beside inputs that failed.
    const auto d = calculate([&] { return lpda::design(in); },
                             [this](lpda::Field f) -> QWidget* {
                                 switch (f) {
                                 case lpda::Field::LowestFrequency:
                                     return edF1;
                                 case lpda::Field::HighestFrequency:
                                     return edFN;
                                 case lpda::Field::Impedance:
                                     return edZO;
                                 case lpda::Field::Diameter:
                                     return edDiameter;
                                 }
                                 return edF1;
                             },
                             [this] { clearResults(); });
    if (!d)
        return;
    // The inputs are stored with the result, because the analysis and tuning run later, when the
    // members may already hold other values.
    design_ = Shown{*d, F1, Fn, diameter(), Zo};
    // Set before designChanged, so the analysis learns of the new design with its feed impedance
    // already in place.
    analysis_->setFeedOhms(Zo);
    analysis_->designChanged();

    // The report and both lists, all made before anything is shown.
    QStringList lengths;
    QStringList distances;
    for (int i = 0; i < d->n; ++i)
        lengths << QStringLiteral("   Dipole L%1 = %2 m").arg(i + 1).arg(f4(d->elements[i].length));
    // Running distance from the first element, which sits at 0. Entry j's spacing is the gap to
    // the element before it, so spacings of 2 and 1.7 m put L2 at 2 m and L3 at 3.7 m. Entry 0 has
    // no predecessor and is skipped; a single element leaves the list empty.
    double position = 0;
    for (int j = 1; j < d->n; ++j) {
        position += d->elements[j].spacing;
        distances << QStringLiteral("  d%1,%2 = %3 m, i.e. L%2 @ %4 m")
                         .arg(j)
                         .arg(j + 1)
                         .arg(f4(d->elements[j].spacing), f4(position));
    }
    // The frequencies, diameter and impedance are quoted as typed in the fields, while taper and
    // spacing come from the members the calculation used.
    QStringList report{
        QStringLiteral("LPDA design ") + reportTime(),
        QString(),
        QStringLiteral("INPUT"),
        QStringLiteral("\tLowest frequency f₁ = ") + edF1->text() + QStringLiteral(" MHz"),
        QStringLiteral("\tHighest frequency fn = ") + edFN->text() + QStringLiteral(" MHz"),
        QStringLiteral("\tDiameter of the shortest element ø = ") + edDiameter->text()
            + (rbMM->isChecked() ? QStringLiteral(" mm") : QStringLiteral(" in")),
        QStringLiteral("\tCharacteristic input impedance Zc_in = ") + edZO->text() + QStringLiteral(" Ω"),
        QStringLiteral("\tTaper τ = ") + f4(Taper),
        QStringLiteral("\tOptimal relative spacing σₒ = ") + f4(d->optimalSpacing),
        QStringLiteral("\tChosen relative spacing σ = ") + f4(Spacing),
        QString(),
        QStringLiteral("RESULTING DESIGN"),
        QStringLiteral("\tNumber of elements [N] = %1").arg(d->n),
        QStringLiteral("\tDipole element lengths:"),
    };
    for (const QString& e : lengths)
        report << u'\t' + e;
    report << QStringLiteral("\tSum of all dipole lengths = ") + f4(d->totalLength()) + QStringLiteral(" m") << QString()
           << QStringLiteral("\tDistances between the element centres")
           << QStringLiteral("\tand their position along the boom:");
    for (const QString& e : distances)
        report << u'\t' + e;
    report << QStringLiteral("\tBoom length L = ") + f4(d->boom()) + QStringLiteral(" m") << QString()
           << QStringLiteral("Length of the terminating stub ℓ_Zterm = ") + f4(d->stub) + QStringLiteral(" m")
           << QStringLiteral("Required characteristic impedance of the feeder")
           << QStringLiteral("connecting the elements Zc_feed = ") + numtext::significant(d->feederImpedance, 1)
                  + QStringLiteral(" Ω");

    const QString metres = QStringLiteral(" m");
    const QString ohms = QStringLiteral(" Ω");
    showResults({{lbl_B, numtext::significant(d->bandwidth, 3)},
                 {lbl_opt, numtext::significant(d->optimalSpacing, 3)},
                 {lbl_apex, numtext::significant(d->cotAlpha, 3)},
                 {lbl_bar, numtext::significant(d->activeBandwidth, 3)},
                 {lbl_bs, numtext::significant(d->structureBandwidth, 3)},
                 {lbl_n, QString::number(d->n)},
                 {lbl_l, f4(d->boom()) + metres},
                 {lbl_zterm, numtext::significant(d->stub, 3) + metres},
                 {lbl_zcn, numtext::significant(d->zcn, 3) + ohms},
                 {lbl_zcfeed, numtext::significant(d->feederImpedance, 3) + ohms}});
    // Has to follow the report: it can pull Spacing down to the optimum, and the report must state
    // the spacing this design was made with. The lowered value counts from the next "Make" on.
    setOptimalSpacing(d->optimalSpacing);
    // Replaces the whole text, including tuning notes appended for an earlier design.
    Memo1->setPlainText(report.join(u'\n'));
    // addItems appends, so each list is emptied first, or the previous design's entries would
    // remain in it.
    cbo_l->clear();
    cbo_l->addItems(lengths);
    cbo_l->setCurrentIndex(0);
    cbo_d->clear();
    cbo_d->addItems(distances);
    // With one element there are no distances, and -1 is Qt's index for no selection.
    cbo_d->setCurrentIndex(distances.isEmpty() ? -1 : 0);
    GridPanel1->show();
    edF1->setFocus();
}

// Empties design_ before notifying the analysis, whose callbacks then find no design. The inputs
// stay as they are, and so does the spacing bar's limit from the last successful design.
void TUserLPDA::clearResults()
{
    design_.reset();
    if (analysis_)
        analysis_->designChanged();
    for (QLabel* label : {lbl_B, lbl_opt, lbl_apex, lbl_bar, lbl_bs, lbl_n, lbl_l, lbl_zterm, lbl_zcn, lbl_zcfeed})
        label->clear();
    cbo_l->clear();
    cbo_d->clear();
    Memo1->clear();
    GridPanel1->hide();
}

#include "AntennaAnalysis.h"

#include "Chart.h"
#include "FileExport.h"
#include "Folders.h"
#include "NecRunner.h"
#include "NumberText.h"
#include "PolarPlot.h"
#include "UiServices.h"
#include "Units.h"

#include <QDir>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString mhz(double hz)
{
    const double m = hz / units::kMHz;
    return numtext::fixed(m, numtext::decimalsForDigits(m, 5)) + QStringLiteral(" MHz");
}

QString groundText(nec::Ground g, double height)
{
    switch (g) {
    case nec::Ground::FreeSpace:
        return QStringLiteral("in free space");
    case nec::Ground::Perfect:
        return QStringLiteral("over perfect ground");
    case nec::Ground::Average:
        return QStringLiteral("%1 m over average ground").arg(numtext::general(height));
    }
    return {};
}

// The band analysed around a single design frequency: +-10 % in 21 points.
constexpr int kSweepPoints = 21;
constexpr double kSweepHalfSpan = 0.1;

} // namespace

AntennaAnalysis::AntennaAnalysis(ModelSource model, double feedOhms, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , feedOhms_(feedOhms)
    , runner_(new NecRunner(this))
{
    setObjectName(QStringLiteral("pnlAnalysis"));
    btnAnalyse = new QPushButton(QStringLiteral("Analyse"), this);
    btnAnalyse->setObjectName(QStringLiteral("btnAnalyse"));
    btnCancelAnalysis = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancelAnalysis->setObjectName(QStringLiteral("btnCancelAnalysis"));
    btnCancelAnalysis->setEnabled(false);
    btnExportNec = new QPushButton(QStringLiteral("Export .nec"), this);
    btnExportNec->setObjectName(QStringLiteral("btnExportNec"));
    chkAverageGround = new QCheckBox(QStringLiteral("Over average ground, height (m)"), this);
    chkAverageGround->setObjectName(QStringLiteral("chkAverageGround"));
    edGroundHeight = new QLineEdit(QStringLiteral("10"), this);
    edGroundHeight->setObjectName(QStringLiteral("edGroundHeight"));
    edGroundHeight->setMaximumWidth(60);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prgAnalysis"));
    progress_->setRange(0, 0); // busy: nec2c reports no progress
    progress_->setMaximumWidth(120);
    progress_->hide();
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnAnalyse), static_cast<QWidget*>(btnCancelAnalysis),
                       static_cast<QWidget*>(btnExportNec), static_cast<QWidget*>(progress_)})
        buttons->addWidget(w);
    buttons->addStretch(1);
    auto* ground = new QHBoxLayout;
    ground->addWidget(chkAverageGround);
    ground->addWidget(edGroundHeight);
    ground->addStretch(1);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(buttons);
    rows->addLayout(ground);

    // The results in a window of their own, a child of the panel, so the
    // panel keeps its layout and the automation mode still finds them.
    window_ = new QWidget(this, Qt::Window);
    window_->setObjectName(QStringLiteral("wndAnalysis"));
    window_->setWindowTitle(QStringLiteral("NEC-2 Analysis"));
    const auto label = [this](const char* name) {
        auto* l = new QLabel(window_);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    lblNecFeed = label("lblNecFeed");
    lblNecResonance = label("lblNecResonance");
    lblNecBandwidth = label("lblNecBandwidth");
    lblNecGain = label("lblNecGain");
    chartNecSwr = new Chart(QStringLiteral("chartNecSwr"), QString(), window_);
    chartNecSwr->addSeries(QStringLiteral("SWR"), Chart::Side::Left);
    chartNecSwr->setSeriesColor(0, Qt::blue, 2);
    chartNecSwr->setAxisTitles(QStringLiteral("Frequency (MHz)"), QStringLiteral("SWR"));
    chartNecSwr->chart()->legend()->hide();
    polarAzimuth = new PolarPlot(QStringLiteral("polarAzimuth"), window_);
    polarAzimuth->setConvention(PolarPlot::Convention::Azimuth);
    polarElevation = new PolarPlot(QStringLiteral("polarElevation"), window_);
    polarElevation->setConvention(PolarPlot::Convention::Elevation);
    auto* figures = new QVBoxLayout;
    for (QLabel* l : {lblNecFeed, lblNecResonance, lblNecBandwidth, lblNecGain})
        figures->addWidget(l);
    auto* plots = new QHBoxLayout;
    plots->addWidget(chartNecSwr, 1);
    plots->addWidget(polarAzimuth, 1);
    plots->addWidget(polarElevation, 1);
    auto* whole = new QVBoxLayout(window_);
    whole->addLayout(figures);
    whole->addLayout(plots, 1);
    window_->resize(1000, 420);

    connect(btnAnalyse, &QPushButton::clicked, this, [this] { guarded([this] { analyse(); }); });
    connect(btnCancelAnalysis, &QPushButton::clicked, this, [this] {
        runner_->cancel();
        setRunning(false);
    });
    connect(btnExportNec, &QPushButton::clicked, this, [this] { guarded([this] { exportDeck(); }); });
    connect(runner_, &NecRunner::finished, this, [this](const nec::Output& output) {
        setRunning(false);
        guarded([&] { show(output); });
    });
    connect(runner_, &NecRunner::failed, this, [this](const QString& message) {
        setRunning(false);
        ui().message(message);
    });
}

void AntennaAnalysis::setGroundChoice(bool offered)
{
    chkAverageGround->setVisible(offered);
    edGroundHeight->setVisible(offered);
    if (!offered)
        chkAverageGround->setChecked(false);
}

void AntennaAnalysis::setRunning(bool running)
{
    btnAnalyse->setEnabled(!running);
    btnCancelAnalysis->setEnabled(running);
    progress_->setVisible(running);
}

void AntennaAnalysis::analyse()
{
    std::optional<nec::Model> model = model_();
    if (!model) {
        ui().message(QStringLiteral("There is no design to analyse yet, compute one first"));
        return;
    }
    if (chkAverageGround->isChecked()) {
        double height = 0;
        if (!numtext::tryToDouble(edGroundHeight->text(), height) || !(height > 0) || !(height <= 1e4)) {
            ui().message(QStringLiteral("The height over ground must be a number of metres above 0 and at most 10000, "
                                        "try again"));
            edGroundHeight->setFocus(Qt::OtherFocusReason);
            return;
        }
        model = nec::overAverageGround(std::move(*model), height);
        height_ = height;
    }
    designHz_ = model->frequencies.patternHz;
    ground_ = model->ground;
    // The band around the design, the patterns at the design frequency;
    // a design of a band of its own (the LPDA's) keeps its sweep.
    if (model->frequencies.points <= 1) {
        model->frequencies.firstHz = designHz_ * (1 - kSweepHalfSpan);
        model->frequencies.stepHz = 2 * kSweepHalfSpan * designHz_ / (kSweepPoints - 1);
        model->frequencies.points = kSweepPoints;
    }
    setRunning(true);
    runner_->analyse(nec::deck(*model));
}

void AntennaAnalysis::show(const nec::Output& output)
{
    const nec::Summary s = nec::summarise(output, designHz_, feedOhms_);
    summary_ = s;
    if (s.feedImpedance) {
        const std::complex<double> z = *s.feedImpedance;
        lblNecFeed->setText(QStringLiteral("Feed impedance at %1: %2 %3 j%4 ohms, SWR %5 against %6 ohms")
                                .arg(mhz(designHz_), numtext::fixed(z.real(), 1), z.imag() < 0 ? QStringLiteral("-")
                                                                                               : QStringLiteral("+"),
                                     numtext::fixed(std::fabs(z.imag()), 1),
                                     s.swr && std::isfinite(*s.swr) ? numtext::fixed(*s.swr, 2) : QStringLiteral("-"),
                                     numtext::general(feedOhms_)));
    }
    lblNecResonance->setText(s.resonanceHz ? QStringLiteral("Resonant at %1 %2").arg(mhz(*s.resonanceHz), groundText(ground_, height_))
                                           : QStringLiteral("Not resonant within the band analysed (%1)").arg(groundText(ground_, height_)));
    if (s.lowerTwoToOneHz && s.upperTwoToOneHz)
        lblNecBandwidth->setText(QStringLiteral("2:1 SWR bandwidth: %1 to %2").arg(mhz(*s.lowerTwoToOneHz), mhz(*s.upperTwoToOneHz)));
    else if (s.swrCurve.empty() || !(s.swr && *s.swr <= 2))
        lblNecBandwidth->setText(QStringLiteral("2:1 SWR bandwidth: none at the design frequency"));
    else
        lblNecBandwidth->setText(QStringLiteral("2:1 SWR bandwidth: beyond the band analysed"));
    QString gain = s.peak ? QStringLiteral("Forward gain %1 dBi").arg(numtext::fixed(s.peak->gainDbi, 2)) : QString();
    if (hasFront_ && s.frontToBack)
        gain += QStringLiteral(", front-to-back %1 dB").arg(numtext::fixed(*s.frontToBack, 1));
    lblNecGain->setText(gain);

    std::vector<QPointF> swr;
    for (const nec::SwrPoint& p : s.swrCurve)
        swr.emplace_back(p.hertz / units::kMHz, std::min(p.swr, 10.0));
    chartNecSwr->fillAll({swr});

    // The pattern cuts of the frequency that has them.
    PolarPlot::Trace azimuth{QStringLiteral("Azimuth"), Qt::red, {}};
    PolarPlot::Trace elevation{QStringLiteral("Elevation"), Qt::blue, {}};
    for (const nec::FrequencyResult& f : output.frequencies) {
        if (f.pattern.empty())
            continue;
        // The deck asks for the azimuth cut first, then the elevation cut;
        // the elevation angle of theta is 90 - theta (negative theta lies
        // beyond the zenith, behind).
        const size_t azimuthRows = size_t(360 / nec::kPatternStepDegrees) + 1;
        for (size_t i = 0; i < f.pattern.size(); ++i) {
            const nec::PatternPoint& p = f.pattern[i];
            const double dbi = p.gainDbi <= -999 ? std::nan("") : p.gainDbi;
            if (i < azimuthRows)
                azimuth.points.push_back({p.phi, dbi});
            else
                elevation.points.push_back({90 - p.theta, dbi});
        }
        break;
    }
    polarAzimuth->setTrace(azimuth);
    polarElevation->setTrace(elevation);
    window_->show();
    window_->raise();
}

void AntennaAnalysis::exportDeck()
{
    const std::optional<nec::Model> model = model_();
    if (!model) {
        ui().message(QStringLiteral("There is no design to export yet, compute one first"));
        return;
    }
    const auto name = fileexport::askName(QStringLiteral("NEC-2 Deck"), QStringLiteral("Enter a name for the deck"),
                                          QStringLiteral("the deck"), {".nec"});
    if (!name)
        return;
    QDir().mkpath(folders::documentsFolder());
    fileexport::writeFile(folders::documentsFolder() + u'/' + *name + QStringLiteral(".nec"),
                          QByteArray::fromStdString(nec::deck(*model)));
}

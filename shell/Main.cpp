#include "Main.h"

#include "BuildSettings.h"
#include "Catalogue.h"
#include "CatalogueList.h"
#include "DateTime.h"
#include "Errors.h"
#include "Folders.h"
#include "MyFunc.h"
#include "NetworkService.h"
#include "PanelLoader.h"
#include "PanelModule.h"
#include "SolarData.h"
#include "StartupTiming.h"
#include "Subsystem.h"
#include "UserPanel.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 1093;
constexpr int kClientHeight = 684;

QLabel* statusLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A label whose click runs a handler, for the banner and the maker's link.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent)
        , onClick_(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { guarded(onClick_); }

private:
    std::function<void()> onClick_;
};

} // namespace

TMainForm::TMainForm(bool networkAllowed, QWidget* parent)
    : QMainWindow(parent)
    , networkAllowed_(networkAllowed)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Rigbench"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildWindow();
    FormCreate();
}

TMainForm::~TMainForm()
{
    if (!closed_)
        FormClose();
    destroyPanel();
}

void TMainForm::buildWindow()
{
    buildMenu();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    auto* v = new QVBoxLayout(client);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // Shown only when the update check finds a newer version.
    StaticText1 = new ClickableLabel(QStringLiteral("A new update is available, click here to download and install"),
                                     client, [this] { StaticText1Click(); });
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setStyleSheet(QStringLiteral("color: red; font-size: 16pt; font-weight: bold; text-decoration: underline;"));
    StaticText1->hide();
    v->addWidget(StaticText1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    ListBox1 = new CatalogueList(client);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFixedWidth(228);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto& entry : catalogue())
        ListBox1->addItem(entry.text);
    connect(ListBox1, &CatalogueList::chosen, this, [this] { guarded([this] { ListBox1Click(); }); });
    middle->addWidget(ListBox1);

    Panel2 = new QWidget(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* panelLayout = new QVBoxLayout(Panel2);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(Panel2, 1);
    v->addLayout(middle, 1);

    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    buildStatusBar(Panel1);
    v->addWidget(Panel1);

    setCentralWidget(client);
    client->setFixedSize(kClientWidth, kClientHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainForm::buildMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    // The icons come after the first frame (see FormShow).
    QAction* solar = file->addAction(QStringLiteral("Solar Update"));
    solar->setObjectName(QStringLiteral("SolarUpdate1"));
    connect(solar, &QAction::triggered, this, [this] { guarded([this] { UpdateSolarData(); }); });
    QAction* exit = file->addAction(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("File2"));
    QAction* about = help->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About1"));
    connect(about, &QAction::triggered, this, [this] { guarded([this] { About1Click(); }); });
}

void TMainForm::buildStatusBar(QWidget* bar)
{
    QFont bold = bar->font();
    bold.setBold(true);
    bar->setFont(bold);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(6, 3, 6, 3);
    h->setSpacing(18);
    lblDate = statusLabel(bar, "lblDate", QStringLiteral("000"));
    lblTimeUTC = statusLabel(bar, "lblTimeUTC", QStringLiteral("000"));
    lblTimeLCL = statusLabel(bar, "lblTimeLCL", QStringLiteral("000"));
    lblMSG = statusLabel(bar, "lblMSG", kSolarFallback);
    // The bulletin is a server's text: shown as it is, never as markup.
    lblMSG->setTextFormat(Qt::PlainText);
    lblMSG->setAlignment(Qt::AlignCenter);
    LinkLabel1 = new ClickableLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(buildsettings::makerName().toHtmlEscaped()),
                                    bar, [this] { LinkLabel1Click(); });
    LinkLabel1->setObjectName(QStringLiteral("LinkLabel1"));
    LinkLabel1->setTextInteractionFlags(Qt::NoTextInteraction);
    h->addWidget(lblDate);
    h->addWidget(lblTimeUTC);
    h->addWidget(lblTimeLCL);
    h->addWidget(lblMSG, 1);
    h->addWidget(LinkLabel1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    Timer1->start();
    SolarTimer = new QTimer(this);
    SolarTimer->setInterval(3000);
    SolarTimer->setSingleShot(true);
    connect(SolarTimer, &QTimer::timeout, this, [this] { guarded([this] { SolarTimerTimer(); }); });
}

void TMainForm::FormCreate()
{
    DocumentsFolder() = folders::documentsFolder();

    // A data folder that cannot be made is reported; the rest of the start-up
    // still runs, so the window and every calculator stay usable.
    guarded([] {
        const QString data = folders::dataFolder();
        if (!QDir().mkpath(data) || !QFileInfo(data).isDir())
            throw RbError(QStringLiteral("Unable to create the data folder %1").arg(data).toStdString());
    });

    guarded([this] {
        AppSettings() = std::make_unique<TSettings>(folders::configFile());
        if (const QString problem = AppSettings()->problem(); !problem.isEmpty())
            ui().error(problem);
        const int left = AppSettings()->GetSetting(QStringLiteral("Left"), x());
        const int top = AppSettings()->GetSetting(QStringLiteral("Top"), y());
        if (left != x() || top != y()) {
            layout()->activate(); // the window takes its fixed size now, not at its first showing
            move(placement::onScreenPosition(QPoint(left, top), frameGeometry().size()));
        }
        if (networkAllowed_)
            SolarTimer->start();
    });
    Timer1Timer();
}

void TMainForm::FormShow()
{
    if (firstShowDone_)
        return;
    firstShowDone_ = true;
    // Without the panel library the catalogue stays; a pick says why again.
    PanelModule* panels = nullptr;
    guarded([&panels] { panels = &panelloader::module(); });
    const std::pair<const char*, const char*> icons[] = {
        {"SolarUpdate1", ":/icons/solar.svg"}, {"Exit1", ":/icons/exit.svg"}, {"About1", ":/icons/about.svg"}};
    for (const auto& [action, icon] : icons)
        if (auto* a = findChild<QAction*>(QString::fromLatin1(action)))
            a->setIcon(QIcon(QString::fromLatin1(icon)));
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/rigbench.svg")));
    if (panels)
        guarded([this, panels] { panels->firstShow(FirstShow{this, networkAllowed_}); });
    checkForUpdate();
    if (panels)
        QTimer::singleShot(0, this, [this] { warmUp(); });
}

void TMainForm::warmUp()
{
    // One piece an idle turn of the event loop, so that a click waits for one at most.
    if (!closed_ && panelloader::module().warmUpStep())
        QTimer::singleShot(0, this, [this] { warmUp(); });
}

void TMainForm::checkForUpdate()
{
    if (!networkAllowed_)
        return;
    // A server address the check refuses is reported like a failed request.
    guarded([this] { IsNewVersionAvailable(this, [this](bool newer) { StaticText1->setVisible(newer); }); });
}

void TMainForm::FormClose()
{
    closed_ = true;
    // Nothing in flight outlives the window or keeps it waiting.
    net().cancelAll();
    guarded([this] {
        if (!AppSettings() || !storeOnClose_)
            return;
        AppSettings()->SaveSetting(QStringLiteral("Top"), y());
        AppSettings()->SaveSetting(QStringLiteral("Left"), x());
    });
    AppSettings().reset();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!closed_)
        FormClose();
    event->accept();
}

void TMainForm::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (!firstFrameReported_) {
        firstFrameReported_ = true;
        if (startuptiming::firstFramePainted())
            return;
        // From the event loop, once this frame is out: the first show may
        // hold a modal dialog (the first run's), and start-up code after
        // show() must not wait for it.
        QTimer::singleShot(0, this, [this] { guarded([this] { FormShow(); }); });
    }
}

void TMainForm::destroyPanel()
{
    if (!CurrentPanel)
        return;
    TUserPanel* old = CurrentPanel;
    CurrentPanel = nullptr;
    old->detachHandlers();
    delete old;
}

bool TMainForm::selectEntry(const QString& text)
{
    const CatalogueEntry* entry = findCatalogueEntry(text);
    destroyPanel();
    if (!entry)
        return false;
    const auto items = ListBox1->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!items.isEmpty() && ListBox1->currentItem() != items.front()) {
        const QSignalBlocker block(ListBox1);
        ListBox1->setCurrentItem(items.front());
    }
    guarded([this, entry] {
        const Calculator* calculator = panelloader::module().calculator(entry->text);
        if (!calculator)
            throw RbError(QStringLiteral("No calculator answers to %1").arg(entry->text).toStdString());
        // Made in its place: moving a panel there afterwards would work out
        // the style of every control a second time.
        TUserPanel* panel = calculator->create(Panel2);
        Panel2->layout()->addWidget(panel);
        CurrentPanel = panel;
        panel->show();
    });
    return true;
}

void TMainForm::ListBox1Click()
{
    if (QListWidgetItem* item = ListBox1->currentItem())
        selectEntry(item->text());
}

void TMainForm::About1Click()
{
    panelloader::module().showAbout(this);
}

void TMainForm::LinkLabel1Click()
{
    ui().shellOpen(buildsettings::makerUrl());
}

void TMainForm::Timer1Timer()
{
    const QDateTime utc = datetime::currentUtc();
    const TDateTime u = datetime::fromQDateTime(utc);
    const TDateTime local = datetime::fromQDateTime(utc.toLocalTime());
    lblDate->setText(datetime::format(QStringLiteral("mmmm dd yyyy"), u));
    lblTimeUTC->setText(datetime::format(QStringLiteral("hh:nn:ss"), u) + QStringLiteral(" UTC"));
    lblTimeLCL->setText(datetime::format(QStringLiteral("hh:nn:ss"), local) + QStringLiteral(" LCL"));
}

void TMainForm::startupRequests()
{
    FormShow();
    SolarTimer->stop();
    guarded([this] { UpdateSolarData(); });
    waitForNetworkIdle();
}

void TMainForm::SolarTimerTimer()
{
    SolarTimer->stop();
    UpdateSolarData();
}

void TMainForm::UpdateSolarData()
{
    const QString base = buildsettings::spaceWeatherUrl();
    if (!networkAllowed_ || base.isEmpty()) {
        lblMSG->setText(kSolarFallback);
        return;
    }
    // Both steps answer later; the window keeps painting and ticking meanwhile.
    IsInternetAvailable(this, [this, base](bool online) {
        if (!online) {
            lblMSG->setText(kSolarFallback);
            return;
        }
        HttpsGet(base + QStringLiteral("/text/wwv.txt"), this, [this](const TextReply& reply) {
            if (!reply.ok)
                throw RbError(reply.error.toStdString());
            lblMSG->setText(solarLine(reply.text));
        });
    });
}

/*
 * Builds the About dialog and works out the name of the running operating system. The constructor
 * creates the labels, lays them out beside the icon and then calls FormCreate(), which fills them
 * from the executable's version data if the application has a window icon. The operating system
 * line comes from runningOsName(), which on Windows looks the build number up in the table of
 * GetOS().
 */
#include "About.h"

#include "GeoAttribution.h"
#include "UiServices.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include <map>

QString GetOS(int build)
{
    // Built on the first call and kept for later ones. The strings are literals, so the map can
    // hold plain pointers to them.
    static const std::map<int, const char*> kBuilds = {
        {511, "Windows NT 3.1"},
        {528, "Windows NT 3.1, Service Pack 3"},
        {807, "Windows NT 3.5"},
        {950, "Windows 95"},
        {1057, "Windows NT 3.51"},
        {1381, "Windows NT 4.0"},
        {1998, "Windows 98"},
        {2195, "Windows 2000"},
        {2222, "Windows 98 Second Edition (SE)"},
        {2600, "Windows XP, Service Pack 3"},
        {3000, "Windows Me"},
        {3790, "Windows Server 2003, Service Pack 2"},
        {4500, "Windows Home Server"},
        {6000, "Windows Vista"},
        {6001, "Windows Vista, Service Pack 1"},
        {6002, "Windows Vista, Service Pack 2"},
        {6003, "Windows Server 2008, Service Pack 2"},
        {7600, "Windows 7"},
        {7601, "Windows 7, Service Pack 1"},
        {8400, "Windows Home Server 2011"},
        {9200, "Windows 8"},
        {9600, "Windows 8.1"},
        {10240, "Windows 10, Version 1507"},
        {10586, "Windows 10, Version 1511"},
        {14393, "Windows 10, Version 1607"},
        {15063, "Windows 10, Version 1703"},
        {16299, "Windows 10, Version 1709"},
        {17134, "Windows 10, Version 1803"},
        {17763, "Windows 10, Version 1809"},
        {18362, "Windows 10, Version 1903"},
        {18363, "Windows 10, Version 1909"},
        {19041, "Windows 10, Version 2004"},
        {19042, "Windows 10, Version 20H2"},
        {19043, "Windows 10, Version 21H1"},
        {19044, "Windows 10, Version 21H2"},
        {19045, "Windows 10, Version 22H1"},
        {20348, "Windows Server 2022"},
        {22000, "Windows 11, Version 21H2"},
        {22621, "Windows 11, Version 22H2"},
    };
    // Only an exact build number matches, with no rounding to a neighbour: 17763 gives "Windows
    // 10, Version 1809", while 17764 gives "Undefined".
    const auto it = kBuilds.find(build);
    return QString::fromLatin1(it == kBuilds.end() ? "Undefined" : it->second);
}

QString runningOsName()
{
#ifdef Q_OS_WIN
    // On Windows the micro version is the build number, so 10.0.17763 passes 17763 to GetOS().
    return GetOS(QOperatingSystemVersion::current().microVersion());
#else
    return QSysInfo::prettyProductName();
#endif
}

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    // These flags replace the default ones: the title bar keeps its close button, and the
    // fixed-size hint keeps the user from resizing the dialog.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    // The one name serves as both object name and first text, so a label shows its own name until
    // another text is set. The panel is the parent and deletes the labels with itself.
    const auto label = [panel](const char* name) {
        auto* l = new QLabel(QString::fromLatin1(name), panel);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    ProductName = label("ProductName");
    ProductName->setText(QStringLiteral("Product Name"));
    Version = label("Version");
    Copyright = label("Copyright");
    Comments = label("Comments");
    Comments->setWordWrap(true);
    LabelOS = label("LabelOS");
    QLabel* dataSources = label("DataSources");
    dataSources->setWordWrap(true);
    // Plain text keeps QLabel from reading characters in the attribution as markup.
    dataSources->setTextFormat(Qt::PlainText);
    dataSources->setText(QString::fromUtf8(kGeoAttribution));

    auto* texts = new QVBoxLayout;
    for (QLabel* l : {ProductName, Version, Copyright, Comments, LabelOS, dataSources})
        texts->addWidget(l);
    auto* top = new QHBoxLayout(panel);
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // As the default button, OK also answers the Enter key.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* v = new QVBoxLayout(this);
    v->addWidget(panel);
    v->addWidget(ok, 0, Qt::AlignHCenter);
    setMinimumWidth(420);

    // Has to come after the labels are created: the header gives the label pointers no initial
    // value, and FormCreate() writes through them.
    guarded([this] { FormCreate(); });
}

void TAboutBox::FormCreate()
{
    const QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        return;
    // 64 is the largest size asked for; QIcon may return a smaller pixmap but does not scale one
    // up.
    ProgramIcon->setPixmap(icon.pixmap(64, 64));
    VersioData = GetEXEVersionData(QApplication::applicationFilePath());
    ProductName->setText(VersioData.InternalName);
    Version->setText(QStringLiteral("Versiom: ") + VersioData.FileVersion);
    Comments->setText(VersioData.Comments);
    Copyright->setText(VersioData.LegalCopyright);
    LabelOS->setText(QStringLiteral("Operating System: ") + runningOsName());
}

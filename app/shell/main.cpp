#include "About.h"
#include "Automation.h"
#include "Main.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <iostream>

namespace {

// The "Iceberg Classico" look; without it the default look stays.
void applyStyle(QApplication& app)
{
    QFile style(QStringLiteral(":/style/iceberg-classico.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));
}

bool wantsAutomation(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--run")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const bool automation = wantsAutomation(argc, argv);
    if (automation) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        quietQtNotes();
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rigbench"));
    QApplication::setApplicationVersion(QStringLiteral(RIGBENCH_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/rigbench.svg")));
    applyStyle(app);

    if (automation) {
        try {
            // Qt may have taken "--run" as the value of one of its own options.
            const auto options = parseAutomationArgs(QApplication::arguments());
            if (!options)
                throw AutomationError("--run was taken as the value of another option");
            return runAutomation(*options);
        } catch (const AutomationError& e) {
            std::cerr << "rigbench: " << e.what() << std::endl;
            return 2;
        }
    }

    TMainForm form;
    TAboutBox about(&form);
    form.setAboutBox(&about);
    form.show();
    return app.exec();
}

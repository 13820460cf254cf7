#include "Main.h"
#include "PanelLoader.h"
#include "PanelModule.h"

#include <QApplication>
#include <QFile>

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

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << std::endl;
}

// Qt's own notes (offscreen platform, runtime folder) are not the automation
// script's business; real failures still reach standard error. RIGBENCH_DEBUG
// keeps them.
void quietQtNotes()
{
    if (qEnvironmentVariableIsEmpty("RIGBENCH_DEBUG"))
        qInstallMessageHandler(quietQtMessages);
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
    applyStyle(app);

    if (automation) {
        try {
            return panelloader::module().runAutomation(QApplication::arguments());
        } catch (const std::exception& e) {
            std::cerr << "rigbench: " << e.what() << std::endl;
            return 2;
        }
    }

    TMainForm form;
    form.show();
    return app.exec();
}

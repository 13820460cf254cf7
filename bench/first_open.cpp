// The first opening of one calculator in a fresh program, as a user meets it:
// the window up, its idle-time warm-up done, then the entry picked. Prints the
// milliseconds from the pick to the panel painted.
//
//   first_open "ENTRY"
#include "Main.h"
#include "PanelLoader.h"
#include "PanelModule.h"
#include "RecordingUi.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    installUiServices(std::make_unique<RecordingUi>());
    TMainForm window(false);
    window.setStoreOnClose(false);
    window.show();
    QCoreApplication::processEvents();
    while (panelloader::module().warmUpStep()) {
    }
    for (int i = 2; i < argc; ++i) {
        if (!window.selectEntry(QString::fromUtf8(argv[i])))
            return 2;
        QCoreApplication::processEvents();
        window.repaint();
    }
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    if (!window.selectEntry(QString::fromUtf8(argv[1])))
        return 2;
    // Laid out and painted as the event loop does for the next frame.
    QCoreApplication::processEvents();
    window.repaint();
    std::printf("%.3f\n", timer.nsecsElapsed() / 1e6);
    return 0;
}

// An empty Qt main window of the program's size that reports its first
// painted frame exactly as rigbench does with RIGBENCH_REPORT_FIRST_FRAME.
// With --label it shows one line of text, which costs the font set-up that
// any window with text pays.
#include <QApplication>
#include <QLabel>
#include <QDateTime>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

class EmptyWindow : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QMainWindow::paintEvent(e);
        if (reported_)
            return;
        reported_ = true;
        std::printf("first-frame-epoch-ms %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    EmptyWindow w;
    w.resize(1093, 684);
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        w.setCentralWidget(new QLabel(QStringLiteral("12:00:00 UTC"), &w));
    w.show();
    return app.exec();
}

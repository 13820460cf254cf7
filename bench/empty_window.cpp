// An empty Qt main window of the program's size that reports its first
// painted frame exactly as rigbench does with RIGBENCH_REPORT_FIRST_FRAME.
#include <QApplication>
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
    w.show();
    return app.exec();
}

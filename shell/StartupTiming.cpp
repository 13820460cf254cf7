#include "StartupTiming.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

namespace startuptiming {

void firstFramePainted()
{
    if (qEnvironmentVariableIsEmpty("RIGBENCH_REPORT_FIRST_FRAME"))
        return;
    std::printf("first-frame-epoch-ms %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace startuptiming

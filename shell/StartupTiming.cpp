/*
 * Writes the time of the first frame to standard output and queues the program's exit, but only
 * when the benchmark's environment variable is not empty.
 */
#include "StartupTiming.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

namespace startuptiming {

bool firstFramePainted()
{
    if (qEnvironmentVariableIsEmpty("RIGBENCH_REPORT_FIRST_FRAME"))
        return false;
    std::printf("first-frame-epoch-ms %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
    // The zero timer leaves quit() to the event loop, so the caller returns before the program
    // ends.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}

} // namespace startuptiming

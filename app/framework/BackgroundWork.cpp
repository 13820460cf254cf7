#include "BackgroundWork.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace backgroundwork {

namespace {

int& count()
{
    static int pending = 0;
    return pending;
}

} // namespace

void begin()
{
    ++count();
}

void end()
{
    if (count() > 0)
        --count();
}

int pending()
{
    return count();
}

void waitUntilIdle()
{
    // Every piece of work ends by its own time limit at the latest.
    while (pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace backgroundwork

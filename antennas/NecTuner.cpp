/*
 * Runs a tune on a worker thread and hands progress and result back to the object's own thread
 * through queued calls. Each tune has its own cancel flag, shared by the object, the worker and
 * the queued result. Every backgroundwork::begin is paired with one end, made either by cancel or
 * by the delivered result, whichever comes first.
 */
#include "NecTuner.h"

#include "BackgroundWork.h"
#include "NecRunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// nec2c on one deck, waited for in the tuning thread; none when cancelled,
// past its time, or failed, with the reason.
std::optional<nec::Output> runBlocking(const QString& program, const QTemporaryDir& dir, const std::string& deck,
                                       const std::atomic<bool>& cancelled, std::string& problem)
{
    const QString input = dir.filePath(QStringLiteral("tune.nec"));
    const QString output = dir.filePath(QStringLiteral("tune.out"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(deck.data(), qint64(deck.size())) != qint64(deck.size())) {
        problem = "Cannot write the deck: " + file.errorString().toStdString();
        return std::nullopt;
    }
    file.close();
    // Without this, a run that writes nothing would be read as the previous deck's answer.
    QFile::remove(output);
    QProcess process;
    process.start(program, {QStringLiteral("-i") + input, QStringLiteral("-o") + output});
    QElapsedTimer clock;
    clock.start();
    // Waits in slices of 50 ms so that the cancel flag and the clock are looked at in between.
    while (!process.waitForFinished(50)) {
        if (process.state() == QProcess::NotRunning) {
            problem = "nec2c could not be started";
            return std::nullopt;
        }
        if (cancelled || clock.elapsed() > NecRunner::kTimeLimitMs) {
            process.kill();
            process.waitForFinished(1000);
            // A cancelled run leaves no reason, as its result is dropped anyway.
            if (!cancelled)
                problem = "nec2c took longer than " + std::to_string(NecRunner::kTimeLimitMs / 1000)
                          + " s on one run of the tune and was stopped";
            return std::nullopt;
        }
    }
    QFile out(output);
    const std::string text = out.open(QIODevice::ReadOnly) ? out.readAll().toStdString() : std::string();
    const nec::Reading reading = nec::readOutput(text);
    if (!reading.output)
        problem = "nec2c could not analyse this design: " + reading.problem;
    return reading.output;
}

} // namespace

NecTuner::NecTuner(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<nec::TuneResult>("nec::TuneResult");
}

NecTuner::~NecTuner()
{
    cancel();
}

// Blocks until the worker has ended. That cannot deadlock, because the worker only posts to this
// thread and never waits for it. Before the first start there is no flag yet, so the joinable test
// must come first.
void NecTuner::cancel()
{
    if (!worker_.joinable())
        return;
    *cancelled_ = true;
    worker_.join();
    backgroundwork::end();
}

void NecTuner::start(nec::TuneProblem problem, nec::AnalysisOptions options)
{
    // Assigning to a std::thread that is still joinable would end the program.
    cancel();
    const QString program = NecRunner::executable();
    if (program.isEmpty()) {
        emit failed(QStringLiteral("Tuning needs the NEC-2 engine, nec2c, which is not installed: install the Debian "
                                   "package \"nec2c\" (tools/setup.sh installs it), then Tune again"));
        return;
    }
    // A new flag for each tune: a result of an earlier tune still in the queue holds its own flag,
    // already set, and is dropped.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    backgroundwork::begin();
    worker_ = std::thread([this, program, problem = std::move(problem), options, cancelled = cancelled_] {
        QTemporaryDir dir;
        QElapsedTimer whole;
        whole.start();
        const nec::Solver solve = [&](const std::string& deck, std::string& why) -> std::optional<nec::Output> {
            // Looked at between runs only, so a run begun just before the limit may still use its
            // own time limit.
            if (whole.elapsed() > kWholeLimitMs) {
                why = "the tune reached its limit of " + std::to_string(kWholeLimitMs / 1000)
                      + " s; the best dimensions found by then are shown";
                return std::nullopt;
            }
            return runBlocking(program, dir, deck, *cancelled, why);
        };
        const nec::TuneResult result = nec::tune(problem, options, solve, [&](int run, int most) {
            QMetaObject::invokeMethod(this, [this, run, most] { emit progress(run, most); }, Qt::QueuedConnection);
        });
        if (*cancelled)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, result, cancelled] {
                // A cancel that came first has ended the work already.
                if (*cancelled)
                    return;
                // Joined before finished is emitted, so running() is already false for the
                // listeners and they may start another tune.
                if (worker_.joinable())
                    worker_.join();
                backgroundwork::end();
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
}

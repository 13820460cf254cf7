#include "NecRunner.h"

#include "BackgroundWork.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

NecRunner::NecRunner(QObject* parent)
    : QObject(parent)
{
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] {
        cancel();
        fail(QStringLiteral("nec2c took longer than %1 s on this design and was stopped").arg(kTimeLimitMs / 1000));
    });
}

NecRunner::~NecRunner()
{
    cancel();
}

QString NecRunner::program()
{
    const QByteArray set = qgetenv("RIGBENCH_NEC2C");
    return set.isEmpty() ? QStringLiteral("nec2c") : QString::fromLocal8Bit(set);
}

QString NecRunner::executable()
{
    const QString found = QStandardPaths::findExecutable(program());
    if (!found.isEmpty())
        return found;
    return QFile::exists(program()) ? program() : QString();
}

bool NecRunner::running() const
{
    return process_ != nullptr;
}

void NecRunner::cancel()
{
    limit_.stop();
    if (!process_)
        return;
    QProcess* p = process_;
    process_ = nullptr;
    backgroundwork::end();
    p->disconnect(this);
    p->kill();
    p->waitForFinished(1000);
    p->deleteLater();
}

void NecRunner::analyse(const std::string& deck)
{
    cancel();
    if (const auto hit = cache_.find(deck); hit != cache_.end()) {
        emit finished(hit->second);
        return;
    }
    const QString found = executable();
    if (found.isEmpty()) {
        fail(QStringLiteral("The antenna analysis needs the NEC-2 engine, nec2c, which is not installed: install "
                            "the Debian package \"nec2c\" (tools/setup.sh installs it), then Analyse again"));
        return;
    }
    if (!dir_.isValid()) {
        fail(QStringLiteral("No folder for the analysis's files could be made"));
        return;
    }
    const QString input = dir_.filePath(QStringLiteral("design.nec"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(deck.data(), qint64(deck.size())) != qint64(deck.size())) {
        fail(QStringLiteral("Cannot write the deck \"%1\". %2").arg(input, file.errorString()));
        return;
    }
    file.close();
    QFile::remove(dir_.filePath(QStringLiteral("design.out")));
    deck_ = deck;
    process_ = new QProcess(this);
    process_->setWorkingDirectory(dir_.path());
    connect(process_, &QProcess::finished, this, [this] { processFinished(); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            cancel();
            fail(QStringLiteral("nec2c could not be started"));
        }
    });
    limit_.start(kTimeLimitMs);
    backgroundwork::begin();
    process_->start(found,
                    {QStringLiteral("-i") + input, QStringLiteral("-o") + dir_.filePath(QStringLiteral("design.out"))});
}

void NecRunner::processFinished()
{
    limit_.stop();
    QProcess* p = process_;
    process_ = nullptr;
    backgroundwork::end();
    const bool ok = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    p->deleteLater();
    QFile out(dir_.filePath(QStringLiteral("design.out")));
    const std::string text = out.open(QIODevice::ReadOnly) ? out.readAll().toStdString() : std::string();
    const nec::Reading reading = nec::readOutput(text);
    if (!ok || !reading.output) {
        fail(QStringLiteral("nec2c could not analyse this design: %1")
                 .arg(reading.problem.empty() ? QStringLiteral("it stopped with an error")
                                              : QString::fromStdString(reading.problem)));
        return;
    }
    cache_[deck_] = *reading.output;
    emit finished(*reading.output);
}

void NecRunner::fail(const QString& message)
{
    emit failed(message);
}

#pragma once
// Runs the NEC-2 engine (nec2c) on a deck as a separate process, never in
// the window's thread: the window stays responsive, a run can be cancelled,
// and one that runs past its time limit is stopped. A deck analysed before
// is answered from the cache at once.
#include "NecOutput.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <string>

class QProcess;

class NecRunner : public QObject {
    Q_OBJECT
public:
    explicit NecRunner(QObject* parent = nullptr);
    ~NecRunner() override;

    // Starts an analysis, cancelling one still running.
    void analyse(const std::string& deck);
    void cancel();
    bool running() const;

    // The engine's program: "nec2c", or RIGBENCH_NEC2C where set.
    static QString program();
    // Where that program is to be started from; empty when it is nowhere.
    static QString executable();
    // Longest a run may take, milliseconds.
    static constexpr int kTimeLimitMs = 30000;

signals:
    void finished(const nec::Output& output);
    // A message for the user: no engine, a failed run, a run past its time.
    void failed(const QString& message);

private:
    void processFinished();
    void fail(const QString& message);

    QProcess* process_ = nullptr;
    QTimer limit_;
    QTemporaryDir dir_;
    std::string deck_;
    std::map<std::string, nec::Output> cache_;
};

#pragma once
// Runs a tune in a thread of its own, nec2c as a separate process for each
// run, so the window stays responsive: progress and the result come back on
// the window's thread, and a cancel stops the run under way at once. Each
// run has the analysis's 30 s limit, and the whole tune kWholeLimitMs: one
// that reaches it stops with the best dimensions found by then.
#include "NecAnalysis.h"
#include "NecTuning.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class NecTuner : public QObject {
    Q_OBJECT
public:
    explicit NecTuner(QObject* parent = nullptr);
    ~NecTuner() override;

    // Starts a tune, cancelling one under way.
    void start(nec::TuneProblem problem, nec::AnalysisOptions options);
    void cancel();
    bool running() const { return worker_.joinable(); }

    static constexpr int kWholeLimitMs = 120000;

signals:
    void progress(int run, int most);
    void finished(const nec::TuneResult& result);
    // A message for the user: no engine.
    void failed(const QString& message);

private:
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

// Time to replace the calculator panel, for every catalogue entry: the old
// panel destroyed, the new one built, laid out and painted.
#include "Catalogue.h"
#include "Main.h"
#include "RecordingUi.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TMainForm* form = nullptr;

void switchTo(benchmark::State& state, const QString& entry, const QString& other)
{
    for (auto _ : state) {
        state.PauseTiming();
        form->selectEntry(other);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form->selectEntry(entry);
        // Laid out and painted as the event loop does for the next frame.
        QCoreApplication::processEvents();
        form->repaint();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("FIELDKIT_DATA_DIR", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    installUiServices(std::make_unique<RecordingUi>());
    TMainForm window(false);
    window.setStoreOnClose(false);
    window.show();
    QCoreApplication::processEvents();
    form = &window;

    const auto& entries = catalogue();
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString entry = entries[i].text;
        const QString other = entries[(i + 1) % entries.size()].text;
        benchmark::RegisterBenchmark(("switch/" + entry.toStdString()).c_str(),
                                     [entry, other](benchmark::State& s) { switchTo(s, entry, other); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(7)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

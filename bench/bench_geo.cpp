// The Countries calculator's longest list: every city of the country with
// the most (the United States, about 17,000), read from the countries
// database and put into a combo box through its model; item-by-item adds
// for comparison.
#include "ComboFill.h"
#include "CountriesQueries.h"
#include "DataModule.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {


void CitiesOfTheLargestCountry(benchmark::State& state)
{
    QComboBox combo;
    combofill::prepare(&combo, 28);
    combo.show();
    qsizetype count = 0;
    for (auto _ : state) {
        const QStringList cities = countries::cities(QStringLiteral("US"));
        combofill::fill(&combo, cities);
        count = combo.count();
    }
    state.counters["cities"] = double(count);
}
BENCHMARK(CitiesOfTheLargestCountry)->Unit(benchmark::kMillisecond);

void FillOnlyLargestCountry(benchmark::State& state)
{
    QComboBox combo;
    combofill::prepare(&combo, 28);
    combo.show();
    const QStringList cities = countries::cities(QStringLiteral("US"));
    for (auto _ : state) {
        combofill::fill(&combo, cities);
        combofill::fill(&combo, {});
    }
}
BENCHMARK(FillOnlyLargestCountry)->Unit(benchmark::kMillisecond);

void ItemByItemForComparison(benchmark::State& state)
{
    QComboBox combo;
    combo.show();
    const QStringList cities = countries::cities(QStringLiteral("US"));
    for (auto _ : state) {
        combo.clear();
        for (const QString& c : cities)
            combo.addItem(c);
    }
}
BENCHMARK(ItemByItemForComparison)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // No window and no data folder: only the database and a combo box.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString problem = datamodule::openReadOnly(datamodule::kCountriesConnection, QStringLiteral(GEO_COUNTRIES_DB));
    if (!problem.isEmpty()) {
        qCritical("%s", qPrintable(problem));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

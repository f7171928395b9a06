// Speed of the draft values, as `quillomet-draft values` computes them
// before it prints: the two player tables read, every player projected and
// the standard league's pool valued. On demo seasons of 1,200 players (the
// shipped size), 12,000 and 120,000, generated here; the time should grow
// in step with the players.
//   build/bin/quillomet-values-bench
#include "demodata/DemoData.h"
#include "draft/LeagueValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QMap<int, QString> seasons;   // players -> Baseball folder

SeasonTables readTables(int players)
{
    const QDir folder(seasons.value(players));
    return SeasonTables::read(folder.filePath("BTRMAST.DB"), folder.filePath("PITMAST.DB"));
}

// From the table files to the dollars.
void BM_Values(benchmark::State &state)
{
    const int players = int(state.range(0));
    for (auto _ : state) {
        const LeagueValues values = LeagueValues::of(readTables(players), LeagueSettings());
        benchmark::DoNotOptimize(values.valuation.values.constData());
    }
    state.SetComplexityN(players);
}

// The tables read, alone.
void BM_ReadTables(benchmark::State &state)
{
    const int players = int(state.range(0));
    for (auto _ : state) {
        const SeasonTables tables = readTables(players);
        benchmark::DoNotOptimize(tables.hitters.constData());
    }
    state.SetComplexityN(players);
}

// The projection and the valuation of tables already read.
void BM_ProjectAndValue(benchmark::State &state)
{
    const int players = int(state.range(0));
    const SeasonTables tables = readTables(players);
    for (auto _ : state) {
        const LeagueValues values = LeagueValues::of(tables, LeagueSettings());
        benchmark::DoNotOptimize(values.valuation.values.constData());
    }
    state.SetComplexityN(players);
}

}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::vector<QTemporaryDir> folders(3);
    const int sizes[] = {1'200, 12'000, 120'000};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        DemoData::writeDatabase(folders[i].path(), DemoData::Options::ofSize(sizes[i]));
        seasons.insert(sizes[i], folders[i].path());
    }
    for (auto *benchmark : {benchmark::RegisterBenchmark("Values", BM_Values),
                            benchmark::RegisterBenchmark("ReadTables", BM_ReadTables),
                            benchmark::RegisterBenchmark("ProjectAndValue", BM_ProjectAndValue)})
        benchmark->Arg(1'200)->Arg(12'000)->Arg(120'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

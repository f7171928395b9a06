// Speed of Draft Day after a pick, on demo seasons of 1,200 players (the
// shipped size) and 120,000, generated here:
// - PickOnBoard: a pick through the window's session until the board's
//   models are current (prices, max bids, standings, the available list
//   filtered and sorted by today's price), the draft file on a memory file
//   system so that the disk is left out;
// - DurableWrite: a pick's transaction in the draft file alone, synced to
//   the disk the benchmark runs on (its working folder).
//   build/bin/quillomet-draftday-bench
#include "demodata/DemoData.h"
#include "draft/DraftFolder.h"
#include "draft/SeasonTables.h"
#include "draftday/BoardModels.h"
#include "draftday/DraftSession.h"
#include "draftday/PlayerFilter.h"
#include "draftday/PlayerTableModel.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

QMap<int, QString> seasons;   // players -> Baseball folder

LeagueValues valuesOf(int players)
{
    const QDir folder(seasons.value(players));
    return LeagueValues::of(SeasonTables::read(folder.filePath("BTRMAST.DB"), folder.filePath("PITMAST.DB")), {});
}

// A draft file in a new folder under base, as XDG_DATA_HOME.
std::unique_ptr<DraftJournal> newJournal(const QString &base, QTemporaryDir &home)
{
    home = QTemporaryDir(QDir(base).filePath("draftday-bench-XXXXXX"));
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    DraftFolder::make();
    return DraftJournal::create(DraftFolder::fileOf("bench"), DraftSetup::standard({}, DraftKind::Auction));
}

void BM_PickOnBoard(benchmark::State &state)
{
    QTemporaryDir home;
    DraftSession session("bench", std::make_unique<Draft>(newJournal("/dev/shm", home), valuesOf(int(state.range(0)))));
    PlayerTableModel players(session);
    PlayerFilter available(session);
    available.setSourceModel(&players);
    available.sort(PlayerTableModel::Today, Qt::DescendingOrder);
    TeamsModel teams(session, nullptr);
    StandingsModel standings(session, nullptr);
    PickLogModel log(session, nullptr);
    const Draft &draft = session.draft();
    const QVector<int> best = draft.values().bestFirst();
    int next = 0;
    for (auto _ : state) {
        const int n = next++;
        const Pick pick = draft.pickOf(best[n % 200], n % 12, 1'00, false);
        const auto start = std::chrono::steady_clock::now();
        if (!session.pick(pick))
            state.SkipWithError("pick refused");
        benchmark::DoNotOptimize(available.rowCount());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        session.undo();
    }
}

void BM_DurableWrite(benchmark::State &state)
{
    QTemporaryDir home;
    const auto journal = newJournal(QDir::currentPath(), home);
    const LeagueValues values = valuesOf(1'200);
    const Player &player = values.players.first();
    const Pick pick{player.key, player.eligible, 0, 10'00, false};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        journal->recordPick(pick);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        journal->recordUndo();
    }
}

}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    std::vector<QTemporaryDir> folders(2);
    const int sizes[] = {1'200, 120'000};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        DemoData::writeDatabase(folders[i].path(), DemoData::Options::ofSize(sizes[i]));
        seasons.insert(sizes[i], folders[i].path());
    }
    benchmark::RegisterBenchmark("PickOnBoard", BM_PickOnBoard)
        ->Arg(1'200)->Arg(120'000)->UseManualTime()->Unit(benchmark::kMillisecond);
    // A sync waits on a disk shared with others: the median says more than the mean.
    benchmark::RegisterBenchmark("DurableWrite", BM_DurableWrite)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

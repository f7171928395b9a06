// Speed of the table cursor and of the player cards on seasons of 1,200,
// 120,000 and 1,200,000 players, generated here (bench/BenchSeason), side by
// side with one indexed lookup done directly with the SQLite C API; and the
// start-up of all seventeen screens on the demo data.
//
//   build/bin/quillomet-bench [--benchmark_filter=...]       offscreen
//   xvfb-run -a build/bin/quillomet-bench                     card steps in a real window
//   build/bin/quillomet-bench --season PLAYERS FOLDER         writes a bench season only
//
// QUILLOMET_BENCH_SIZES=1200,120000 measures only those sizes;
// QUILLOMET_BENCH_TABLES=FOLDER adds the tables of a folder (an imported season);
// QUILLOMET_BENCH_ITERATIONS=N runs each benchmark N times, for counting
// instructions (valgrind --tool=callgrind) at two counts and taking the difference.
#include "app/ScreenSet.h"
#include "bench/BenchSeason.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/db/Database.h"
#include "platform/db/TTable.h"
#include "platform/db/UserTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "platform/forms/TForm.h"
#include "screens/cards/PlayerCard.h"
#include "shell/InstallFolder.h"
#include "shell/Screens.h"
#include "shell/Selection.h"

#include <QApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

QString positionCode;

// The hitter card's cursor: last-name order ignoring case, filtered on the
// position code, which it is told the filter matches, reading every field.
std::unique_ptr<TTable> openHitters(const QString &alias)
{
    auto table = std::make_unique<TTable>();
    table->Open({.databaseName = alias,
                 .tableName = "BTRMAST.DB",
                 .indexFieldNames = "LST_NM_97;FRST_NM_97",
                 .ignoreCaseOrder = true,
                 .filterMatch = {"POS_97", [] { return positionCode; }}});
    table->OnFilterRecord = [](TTable &t, bool &accept) {
        const TField position = t.FieldByName("POS_97");
        accept = !position.isNull() && position.asText() == positionCode;
    };
    return table;
}

// A season of the benchmarks, as the database `Baseball` while measured.
struct Season {
    QString label;
    QString folder;
};

void useSeason(const Season &season) { Database::setAliasPath(UserTables::alias, season.folder); }

// ---------------------------------------------------------------- the cursor

void BM_CursorStep(benchmark::State &state, Season season)
{
    useSeason(season);
    auto table = openHitters(UserTables::alias);
    positionCode = "2B";
    table->SetFiltered(true);
    table->Next();
    bool forward = true;
    for (auto _ : state) {
        forward ? table->Next() : table->Prior();
        forward = !forward;
    }
}

void BM_CursorSearch(benchmark::State &state, Season season)
{
    useSeason(season);
    auto table = openHitters(UserTables::alias);
    positionCode = "OF";
    table->SetFiltered(true);
    const QString firstColumn = table->Columns().first().name;
    for (auto _ : state) {
        table->SetKey();
        table->SetKeyFieldText(firstColumn, "M");
        table->GotoNearest();
    }
}

// What the cursor is measured against: one lookup on the name index of the
// same table, prepared once, reading every field of the row it finds.
void BM_DirectLookup(benchmark::State &state, Season season)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(QDir(season.folder).filePath("BTRMAST.DB")).constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *lookup = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rowid, * FROM BTRMAST WHERE LST_NM_97 COLLATE NOCASE >= ?1 "
                       "ORDER BY LST_NM_97 COLLATE NOCASE, FRST_NM_97 COLLATE NOCASE, rowid LIMIT 1",
                       -1, &lookup, nullptr);
    const int columns = sqlite3_column_count(lookup);
    const char *names[] = {"M", "MA", "MB", "MC"};
    int turn = 0;
    for (auto _ : state) {
        sqlite3_bind_text(lookup, 1, names[turn++ % 4], -1, SQLITE_STATIC);
        if (sqlite3_step(lookup) == SQLITE_ROW) {
            for (int column = 0; column < columns; ++column) {
                switch (sqlite3_column_type(lookup, column)) {
                case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(lookup, column)); break;
                case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(lookup, column)); break;
                case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(lookup, column)); break;
                default: break;
                }
            }
        }
        sqlite3_reset(lookup);
    }
    sqlite3_finalize(lookup);
    sqlite3_close(db);
}

// ---------------------------------------------------------------- the cards

// The screens over a season, for as long as a benchmark runs.
class ScreensOver {
public:
    explicit ScreensOver(const Season &season)
    {
        useSeason(season);
        const QString failure = createScreenSet();
        if (!failure.isEmpty())
            qFatal("%s", qPrintable(failure));
        Application::instance().show(Application::instance().mainForm());
    }
    ~ScreensOver() { Application::instance().destroyForms(); }
};

// The hitter card opened from the main menu on a position and painted, then
// closed again: a position with players ("SS") or none ("DH").
void BM_OpenCard(benchmark::State &state, Season season, const char *position)
{
    ScreensOver screens(season);
    Application &application = Application::instance();
    TForm *card = Screens::find("secbase");
    for (auto _ : state) {
        Selection::setPositionCode(position);
        application.show(card);
        benchmark::DoNotOptimize(card->grab());
        application.close(card);
    }
}

// A step of the hitter card's navigator with the repaint it causes, in a
// real window when there is a display.
void BM_CardStep(benchmark::State &state, Season season)
{
    ScreensOver screens(season);
    Application &application = Application::instance();
    auto *card = static_cast<PlayerCard *>(Screens::find("secbase"));
    Selection::setPositionCode("2B");
    application.show(card);
    // A window not yet on the screen is not painted: wait for it.
    QDeadlineTimer shown(5000);
    while (!card->windowHandle()->isExposed() && !shown.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
    QToolButton *next = card->DBNavigator1->button(TDBNavigator::nbNext);
    QToolButton *prior = card->DBNavigator1->button(TDBNavigator::nbPrior);
    next->click();
    bool forward = true;
    for (auto _ : state) {
        (forward ? next : prior)->click();
        QApplication::processEvents();
        forward = !forward;
    }
    application.close(card);
}

void BM_StartUp(benchmark::State &state)
{
    Database::setAliasPath(UserTables::alias, InstallFolder::path() + UserTables::alias);
    for (auto _ : state) {
        const QString failure = createScreenSet();
        if (!failure.isEmpty())
            state.SkipWithError(failure.toUtf8().constData());
        Application::instance().destroyForms();
    }
}

// ---------------------------------------------------------------- ratios

// Prints each run as the console does, and keeps the CPU time per iteration
// of every benchmark (the median of its repetitions) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedCPUTime() /
                                                              benchmark::GetTimeUnitMultiplier(run.time_unit));
    }

    double seconds(const std::string &name) const
    {
        const auto found = m_times.find(name);
        if (found == m_times.end())
            return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    void printRatios(const QVector<Season> &seasons) const
    {
        std::printf("\nRatios (CPU time per operation, medians of the repetitions):\n");
        std::printf("%-18s%14s%14s%14s%16s%16s\n", "season", "lookup us", "step us", "search us", "step/lookup",
                    "search/lookup");
        for (const Season &season : seasons) {
            const std::string suffix = "/" + season.label.toStdString();
            const double lookup = seconds("DirectLookup" + suffix);
            const double step = seconds("CursorStep" + suffix);
            const double search = seconds("CursorSearch" + suffix);
            if (lookup <= 0)
                continue;
            std::printf("%-18s%14.2f%14.2f%14.2f%16.1f%16.1f\n", season.label.toStdString().c_str(), lookup * 1e6,
                        step * 1e6, search * 1e6, step / lookup, search / lookup);
        }
        std::printf("\n%-18s%16s%16s%16s\n", "season", "open SS ms", "open DH ms", "card step ms");
        for (const Season &season : seasons) {
            const std::string suffix = "/" + season.label.toStdString();
            std::printf("%-18s%16.2f%16.2f%16.3f\n", season.label.toStdString().c_str(),
                        seconds("OpenCard/SS" + suffix) * 1e3, seconds("OpenCard/DH" + suffix) * 1e3,
                        seconds("CardStep" + suffix) * 1e3);
        }
    }

private:
    std::map<std::string, std::vector<double>> m_times;
};

// The sizes of $QUILLOMET_BENCH_SIZES ("1200,120000"; set but empty: none), or all three.
QVector<int> sizesToMeasure()
{
    if (!qEnvironmentVariableIsSet("QUILLOMET_BENCH_SIZES"))
        return {std::begin(BenchSeason::sizes), std::end(BenchSeason::sizes)};
    QVector<int> sizes;
    for (const QString &size : qEnvironmentVariable("QUILLOMET_BENCH_SIZES").split(',', Qt::SkipEmptyParts))
        sizes << size.toInt();
    return sizes;
}

// The cursor on any folder with the hitter table; the cards on one with all nine tables.
benchmark::internal::Benchmark *timed(benchmark::internal::Benchmark *benchmark, benchmark::TimeUnit unit)
{
    benchmark->Unit(unit);
    if (const int iterations = qEnvironmentVariableIntValue("QUILLOMET_BENCH_ITERATIONS"); iterations > 0)
        benchmark->Iterations(iterations);
    return benchmark;
}

void registerSeason(const Season &season, bool withScreens)
{
    const std::string suffix = "/" + season.label.toStdString();
    const auto micro = benchmark::kMicrosecond;
    timed(benchmark::RegisterBenchmark(("DirectLookup" + suffix).c_str(), BM_DirectLookup, season), micro);
    timed(benchmark::RegisterBenchmark(("CursorStep" + suffix).c_str(), BM_CursorStep, season), micro);
    timed(benchmark::RegisterBenchmark(("CursorSearch" + suffix).c_str(), BM_CursorSearch, season), micro);
    if (!withScreens)
        return;
    for (const char *position : {"SS", "DH"})
        timed(benchmark::RegisterBenchmark(("OpenCard/" + std::string(position) + suffix).c_str(), BM_OpenCard, season,
                                           position),
              benchmark::kMillisecond);
    timed(benchmark::RegisterBenchmark(("CardStep" + suffix).c_str(), BM_CardStep, season), micro);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--season") {
        QCoreApplication application(argc, argv);
        BenchSeason::write(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[2]).toInt());
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says at every show what it cannot do.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    });
    QApplication application(argc, argv);
    // The empty position's card says so in a message box: not shown here.
    Application::instance().setMessageHandler([](const QString &) {});
    Look::installFonts();
    InstallFolder::setPath(QUILLOMET_SHARE_DIR);

    QTemporaryDir work;
    QVector<Season> seasons;
    for (int players : sizesToMeasure()) {
        const QString folder = QDir(work.path()).filePath(QString::number(players));
        std::fprintf(stderr, "Writing a season of %d players...\n", players);
        BenchSeason::write(folder, players);
        seasons.append({QString("%1 players").arg(players), folder});
    }

    timed(benchmark::RegisterBenchmark("StartUp/all screens", BM_StartUp), benchmark::kMillisecond);
    for (const Season &season : std::as_const(seasons))
        registerSeason(season, true);
    if (qEnvironmentVariableIsSet("QUILLOMET_BENCH_TABLES")) {
        seasons.append({"QUILLOMET_BENCH_TABLES", qEnvironmentVariable("QUILLOMET_BENCH_TABLES")});
        registerSeason(seasons.last(), false);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(seasons);
    benchmark::Shutdown();
    return 0;
}

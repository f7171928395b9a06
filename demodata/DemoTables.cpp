/*
 * Lays the generated league and reports out as table files. Each table is a list of Column
 * entries, a name and a function from a row to its value, and writeTable checks those names
 * against the schema's definition before it fills the file row by row. The two master tables get
 * their season columns from the stat lists, expanded once per season and once for the average
 * line. The six report tables share helpers for names, club, age and projection. Column order in
 * every list must match the definition exactly, since a mismatch throws before the file is opened.
 */
#include "demodata/DemoTables.h"

#include "schema/TableFile.h"
#include "schema/TableSchema.h"
#include "platform/Failure.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// One column of a demo table: its name and how a row of the generator gives
// its value (a null QVariant stores NULL). Types and widths are the table
// definitions'.
template <typename Row>
struct Column {
    QString name;
    std::function<QVariant(const Row &)> value;
};

// Writes a whole table file. The demo columns must be the definition's
// fields, in its order: a difference is a fault of the generator.
template <typename Row, typename Rows>
void writeTable(const QString &folder, const QString &tableName, const QVector<Column<Row>> &columns, const Rows &rows)
{
    const TableDefinition &table = *TableSchema::find(tableName);
    // Runs to the longer of the two lists, so a missing or extra column is caught as well as a
    // misnamed one, and the message counts from 1: 40 demo columns against 41 fields fail at
    // column 41.
    for (int index = 0; index < std::max(columns.size(), table.fields.size()); ++index)
        if (index >= columns.size() || index >= table.fields.size() || columns[index].name != table.fields[index].name)
            throw Failure(QStringLiteral("The demo columns of %1 differ from its definition at column %2")
                              .arg(tableName)
                              .arg(index + 1));
    // The file name comes from the definition, not from tableName, and the file is opened only
    // once every column has matched.
    TableFile file(QDir(folder).filePath(table.fileName()), table);
    // One buffer serves every row; each column overwrites its own slot before append.
    QVector<QVariant> values(columns.size());
    for (const Row &row : rows) {
        for (int index = 0; index < columns.size(); ++index)
            values[index] = columns[index].value(row);
        file.append(values);
    }
    file.finish();
}

// Empty text is stored as NULL instead of an empty string, so an unfilled lineup slot reads as
// missing.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// --- season columns -----------------------------------------------------------

// A statistic stored once per season and once as the four-year average line:
// its column names for 1997, 1996, 1995, 1994 and the average (empty when it
// has no average column), its value in a season and its value over the
// seasons played (the totals and how many seasons they cover).
template <typename Line>
struct SeasonStat {
    std::array<QString, SeasonCount + 1> names;
    std::function<QVariant(const Line &)> ofSeason;
    // Null for a stat with no average column; appendSeasonColumns then adds no average for it.
    std::function<QVariant(const Line &total, int seasons)> ofAverage;
};

// Counting stats average per season played; ratios come from the totals.
template <typename Line>
SeasonStat<Line> countStat(std::array<QString, SeasonCount + 1> names, int Line::*field)
{
    // 20, 30 and 25 home runs over three seasons store roundedRatio(75, 3) in the average column.
    return {names, [field](const Line &line) { return QVariant(line.*field); },
            [field](const Line &total, int seasons) { return QVariant(roundedRatio(total.*field, seasons)); }};
}

template <typename Line>
SeasonStat<Line> ratioStat(std::array<QString, SeasonCount + 1> names, double (Line::*ratio)() const)
{
    // The average applies the line's own ratio to the summed line instead of averaging the yearly
    // ratios.
    return {names, [ratio](const Line &line) { return QVariant((line.*ratio)()); },
            [ratio](const Line &total, int) { return QVariant((total.*ratio)()); }};
}

template <typename Line>
SeasonStat<Line> clubStat(std::array<QString, SeasonCount + 1> names)
{
    // The club changes from season to season and has no average, so ofAverage stays null and the
    // empty fifth name is never used.
    return {names, [](const Line &line) { return QVariant(line.team); }, nullptr};
}

BattingLine totalOf(const std::array<std::optional<BattingLine>, SeasonCount> &seasons)
{
    // Only played seasons are added; fields this loop leaves out, such as the team, keep their
    // defaults in the total.
    BattingLine total;
    for (const auto &season : seasons)
        if (season) {
            total.atBats += season->atBats;
            total.runs += season->runs;
            total.hits += season->hits;
            total.doubles += season->doubles;
            total.triples += season->triples;
            total.homeRuns += season->homeRuns;
            total.rbi += season->rbi;
            total.walks += season->walks;
            total.steals += season->steals;
            total.caught += season->caught;
        }
    return total;
}

PitchingLine totalOf(const std::array<std::optional<PitchingLine>, SeasonCount> &seasons)
{
    PitchingLine total;
    for (const auto &season : seasons)
        if (season) {
            total.wins += season->wins;
            total.losses += season->losses;
            total.saves += season->saves;
            total.outs += season->outs;
            total.hits += season->hits;
            total.runs += season->runs;
            total.earnedRuns += season->earnedRuns;
            total.walks += season->walks;
            total.strikeouts += season->strikeouts;
        }
    return total;
}

template <typename Line>
int seasonsPlayed(const std::array<std::optional<Line>, SeasonCount> &seasons)
{
    // 0 means the player has no season at all, and then his average columns are NULL.
    return int(std::count_if(seasons.begin(), seasons.end(), [](const auto &season) { return season.has_value(); }));
}

const QVector<SeasonStat<BattingLine>> &battingStats()
{
    using B = BattingLine;
    // This order is the column order within each season and must follow the definition; the names,
    // with their mixed case and spaces, must equal the definition's field names exactly, because
    // writeTable compares them as written.
    static const QVector<SeasonStat<B>> stats = {
        clubStat<B>({"TEAM_97", "Team_96", "Team_95", "Team_94", ""}),
        countStat<B>({"ATBATS_97", "AB_96", "AB_95", "AB_94", "AB_T"}, &B::atBats),
        ratioStat<B>({"BATAVG_97", "NEWAVG 96", "NEWAVG 95", "NEWAVG 94", "AVG_T"}, &B::average),
        countStat<B>({"HRS_97", "HR_96", "HR_95", "HR_94", "HR_T"}, &B::homeRuns),
        countStat<B>({"RBI_97", "RBI_96", "RBI_95", "RBI_94", "RBI_T"}, &B::rbi),
        countStat<B>({"STOLEN_97", "SB_96", "SB_95", "SB_94", "SB_T"}, &B::steals),
        countStat<B>({"RUNS_97", "R_96", "Runs_95", "Runs_94", "Runs_T"}, &B::runs),
        countStat<B>({"HITS_97", "H_96", "Hits_95", "Hits_94", "H_T"}, &B::hits),
        countStat<B>({"DOUBLES_97", "2B_96", "2b_95", "2B_94", "2B_T"}, &B::doubles),
        countStat<B>({"TRIPLES_97", "3B_96", "3B_95", "3B_94", "3B_T"}, &B::triples),
        countStat<B>({"WALKS_97", "BB_96", "BB_95", "BB_94", "BB_T"}, &B::walks),
        countStat<B>({"CAUGHT_97", "CS_96", "CS_95", "CS_94", "CS_T"}, &B::caught),
    };
    return stats;
}

// Innings are stored in box-score notation; the average line averages outs.
SeasonStat<PitchingLine> inningsStat(std::array<QString, SeasonCount + 1> names)
{
    return {names, [](const PitchingLine &line) { return QVariant(line.innings()); },
            [](const PitchingLine &total, int seasons) {
                // Averaging outs and converting afterwards avoids averaging box-score figures,
                // where the digit after the point counts outs, not tenths.
                return QVariant(PitchingLine::inningsTenths(roundedRatio(total.outs, seasons)) / 10.0);
            }};
}

const QVector<SeasonStat<PitchingLine>> &pitchingStats()
{
    using P = PitchingLine;
    static const QVector<SeasonStat<P>> stats = {
        clubStat<P>({"TEAM_97", "Team_96", "TEAM95", "TEAM_94", ""}),
        ratioStat<P>({"ERA_97a", "ERA_96", "ERA_95", "ERA_94", "ERA_TOT"}, &P::era),
        countStat<P>({"WIN_97", "WINS96", "WINS95", "WINS_94", "WINS_TOT"}, &P::wins),
        countStat<P>({"LOSS_97", "LOSSES96", "LOSSES95", "LOSSES_94", "LOSSES_TOT"}, &P::losses),
        countStat<P>({"STRKOUT_97", "SO96", "SO95", "SO_94", "SO_TOT"}, &P::strikeouts),
        countStat<P>({"SAVE_97", "SV96", "SV95", "SV_94", "SV_TOT"}, &P::saves),
        ratioStat<P>({"WHIP_97", "WHIP_96", "WHIP_95", "WHIP_94", "WHIP_TOT"}, &P::whip),
        inningsStat({"INNGS_97", "IP96", "IP95", "IP_94", "IP_TOT"}),
        countStat<P>({"HITSAGN_97", "HITS96", "HITS95", "HITS_94", "HITS_TOT"}, &P::hits),
        countStat<P>({"BB_97", "BB96", "BB95", "BB_94", "BB_TOT"}, &P::walks),
        countStat<P>({"ERUNS_97", "ER96", "ER95", "ER_94", "ER_TOT"}, &P::earnedRuns),
        countStat<P>({"RUNSALW_97", "RUNS96", "RUNS95", "RUNS_94", "RUNS_TOT"}, &P::runs),
    };
    return stats;
}

// The season columns of a player table, 1997 first, then the average line:
// a season he did not play is NULL in every column, and so is the average
// line of a player with no season at all.
template <typename Player, typename Line>
void appendSeasonColumns(QVector<Column<Player>> &columns, const QVector<SeasonStat<Line>> &stats)
{
    // Every stat of 1997 comes before any of 1996, and so on; the average columns follow the last
    // season.
    for (int index = 0; index < SeasonCount; ++index)
        for (const SeasonStat<Line> &stat : stats)
            columns.append({stat.names[index], [index, value = stat.ofSeason](const Player &player) {
                                const auto &season = player.seasons[index];
                                return season ? value(*season) : QVariant();
                            }});
    for (const SeasonStat<Line> &stat : stats)
        if (stat.ofAverage)
            columns.append({stat.names[SeasonCount], [value = stat.ofAverage](const Player &player) {
                                const int played = seasonsPlayed(player.seasons);
                                // Totals are divided by seasons played only: a count over two
                                // seasons is divided by 2, not by the number of season slots.
                                return played ? value(totalOf(player.seasons), played) : QVariant();
                            }});
}

QVector<Column<Hitter>> hitterColumns()
{
    // team98 is dereferenced, so every hitter must have a 1998 club.
    QVector<Column<Hitter>> columns = {
        {"LST_NM_97", [](const Hitter &h) { return QVariant(h.last); }},
        {"FRST_NM_97", [](const Hitter &h) { return QVariant(h.first); }},
        {"POS_97", [](const Hitter &h) { return QVariant(h.position); }},
        {"AGE", [](const Hitter &h) { return QVariant(h.age); }},
        {"BATS", [](const Hitter &h) { return QVariant(QString(h.bats)); }},
        {"TEAM_98", [](const Hitter &h) { return QVariant(h.team98->nickname); }},
        {"WRITE_UPS", [](const Hitter &h) { return QVariant(h.writeUp); }},
    };
    appendSeasonColumns(columns, battingStats());
    // Games at each spot in 1997: 0 where he did not play, NULL without a 1997 season.
    static const std::array<QString, FieldSpotCount> spots = {"CF_97", "LF_97", "RF_97", "SS_97", "B2_97",
                                                              "B3_97", "B1_97", "CT_97", "DH_97"};
    // spots[spot] names the column for games97[spot], so the names must follow the numbering used
    // to index games97; seasons[0] is the 1997 line.
    for (int spot = 0; spot < FieldSpotCount; ++spot)
        columns.append({spots[spot], [spot](const Hitter &h) {
                            return h.seasons[0] ? QVariant(h.games97[spot]) : QVariant();
                        }});
    return columns;
}

QVector<Column<Pitcher>> pitcherColumns()
{
    // Some names differ from the hitter table's, such as LAST_NM_97 and WRITE UPS, because each
    // list follows its own definition.
    QVector<Column<Pitcher>> columns = {
        {"LAST_NM_97", [](const Pitcher &p) { return QVariant(p.last); }},
        {"FRST_NM_97", [](const Pitcher &p) { return QVariant(p.first); }},
        {"POS_97", [](const Pitcher &p) { return QVariant(p.position); }},
        {"AGE", [](const Pitcher &p) { return QVariant(p.age); }},
        {"THROWS", [](const Pitcher &p) { return QVariant(QString(p.throws)); }},
        {"TEAM_98", [](const Pitcher &p) { return QVariant(p.team98->nickname); }},
        {"WRITE UPS", [](const Pitcher &p) { return QVariant(p.writeUp); }},
    };
    appendSeasonColumns(columns, pitchingStats());
    return columns;
}

// --- the team table ---------------------------------------------------------------

QVector<Column<TeamSheet>> teamColumns()
{
    // Team stores the club's key, not the nickname the player tables use.
    QVector<Column<TeamSheet>> columns = {
        {"Team", [](const TeamSheet &s) { return QVariant(s.team->key); }},
        {"Hitting", [](const TeamSheet &s) { return QVariant(s.hitting); }},
        {"Pitching", [](const TeamSheet &s) { return QVariant(s.pitching); }},
        {"Division Rank", [](const TeamSheet &s) { return QVariant(s.divisionRank); }},
    };
    static const std::array<QString, 9> battingSlots = {"One", "Two", "Three", "Four", "Five",
                                                        "Six", "Seven", "Eight", "Nine"};
    // Columns run in blocks: the nine lineup names, then their nine position codes, then five
    // starters' names and five codes, then the closer's name and code.
    for (int slot = 0; slot < 9; ++slot)
        columns.append({battingSlots[slot],
                        [slot](const TeamSheet &s) { return textOrNull(s.batters[slot].name); }});
    for (int slot = 0; slot < 9; ++slot)
        columns.append({"POS" + QString::number(slot + 1),
                        [slot](const TeamSheet &s) { return textOrNull(s.batters[slot].code); }});
    for (int slot = 0; slot < 5; ++slot)
        columns.append({"SP" + QString::number(slot + 1),
                        [slot](const TeamSheet &s) { return textOrNull(s.starters[slot].name); }});
    for (int slot = 0; slot < 5; ++slot)
        columns.append({"Starter" + QString::number(slot + 1),
                        [slot](const TeamSheet &s) { return textOrNull(s.starters[slot].code); }});
    columns.append({"Closer", [](const TeamSheet &s) { return textOrNull(s.closer.name); }});
    columns.append({"Closer1", [](const TeamSheet &s) { return textOrNull(s.closer.code); }});
    return columns;
}

// --- the lists -------------------------------------------------------------------------

// The columns every list starts with: the player's names, as the master tables hold them.
template <typename Row>
QVector<Column<Row>> nameColumns()
{
    return {
        {"First Name", [](const Row &row) { return QVariant(row.player->first); }},
        {"Last Name", [](const Row &row) { return QVariant(row.player->last); }},
    };
}

template <typename Row>
Column<Row> clubColumn()
{
    return {"Team", [](const Row &row) { return QVariant(row.player->team98->nickname); }};
}

template <typename Row>
Column<Row> ageColumn()
{
    return {"Age", [](const Row &row) { return QVariant(row.player->age); }};
}

template <typename Row>
Column<Row> projectionColumn()
{
    return {"Projection", [](const Row &row) { return QVariant(row.projection); }};
}

// Gives each TOP98 entry its place in the list; entry and player point into the reports, which
// must outlive the rows.
struct RankedRow {
    int rank;
    const RankedPlayer *entry;
    const Person *player;
};

QVector<Column<RankedRow>> top98Columns()
{
    // Rank comes first, ahead of the name columns.
    QVector<Column<RankedRow>> columns = {{"Rank", [](const RankedRow &r) { return QVariant(r.rank); }}};
    columns += nameColumns<RankedRow>();
    columns += {
        {"Position", [](const RankedRow &r) { return QVariant(r.entry->position); }},
        clubColumn<RankedRow>(),
        {"Comment", [](const RankedRow &r) { return QVariant(r.entry->comment); }},
    };
    return columns;
}

// A batting line's columns under the lists' names.
template <typename Row>
QVector<Column<Row>> battingColumns(std::function<const BattingLine &(const Row &)> line)
{
    // The accessor chooses which line the six columns read, so one helper serves both the
    // prospects' minor-league line and the breakout batters' 1997 line.
    return {
        {"Avg", [line](const Row &r) { return QVariant(line(r).average()); }},
        {"AB", [line](const Row &r) { return QVariant(line(r).atBats); }},
        {"R", [line](const Row &r) { return QVariant(line(r).runs); }},
        {"HR", [line](const Row &r) { return QVariant(line(r).homeRuns); }},
        {"RBI", [line](const Row &r) { return QVariant(line(r).rbi); }},
        {"SB", [line](const Row &r) { return QVariant(line(r).steals); }},
    };
}

using HitterPick = Pick<Hitter>;
using PitcherPick = Pick<Pitcher>;

QVector<Column<HitterPick>> hittingProspectColumns()
{
    QVector<Column<HitterPick>> columns = nameColumns<HitterPick>();
    columns += {clubColumn<HitterPick>(), ageColumn<HitterPick>(),
                {"Level", [](const HitterPick &p) { return QVariant(p.player->level); }}};
    // minors is dereferenced, so every hitting prospect must have a minor-league line.
    columns += battingColumns<HitterPick>([](const HitterPick &p) -> const BattingLine & { return *p.player->minors; });
    columns += projectionColumn<HitterPick>();
    return columns;
}

QVector<Column<HitterPick>> breakoutBatterColumns()
{
    QVector<Column<HitterPick>> columns = nameColumns<HitterPick>();
    columns += {clubColumn<HitterPick>(), ageColumn<HitterPick>()};
    columns += battingColumns<HitterPick>(
        [](const HitterPick &p) -> const BattingLine & { return *p.player->seasons[0]; });
    columns += projectionColumn<HitterPick>();
    return columns;
}

QVector<Column<PitcherPick>> pitchingProspectColumns()
{
    // Every pitching prospect must have a minor-league line; all the stat columns read it.
    const auto minors = [](const PitcherPick &p) -> const PitchingLine & { return *p.player->minors; };
    QVector<Column<PitcherPick>> columns = nameColumns<PitcherPick>();
    columns += {
        clubColumn<PitcherPick>(),
        ageColumn<PitcherPick>(),
        {"Level", [](const PitcherPick &p) { return QVariant(p.player->level); }},
        {"Throws", [](const PitcherPick &p) { return QVariant(QString(p.player->throws)); }},
        {"W", [minors](const PitcherPick &p) { return QVariant(minors(p).wins); }},
        {"L", [minors](const PitcherPick &p) { return QVariant(minors(p).losses); }},
        {"IP", [minors](const PitcherPick &p) { return QVariant(minors(p).innings()); }},
        {"ERA", [minors](const PitcherPick &p) { return QVariant(minors(p).era()); }},
        {"SV", [minors](const PitcherPick &p) { return QVariant(minors(p).saves); }},
        {"BB", [minors](const PitcherPick &p) { return QVariant(minors(p).walks); }},
        {"SO", [minors](const PitcherPick &p) { return QVariant(minors(p).strikeouts); }},
        projectionColumn<PitcherPick>(),
    };
    return columns;
}

QVector<Column<PitcherPick>> breakoutPitcherColumns()
{
    // Every breakout pitcher must have a 1997 season, which each stat column reads.
    const auto season = [](const PitcherPick &p) -> const PitchingLine & { return *p.player->seasons[0]; };
    QVector<Column<PitcherPick>> columns = nameColumns<PitcherPick>();
    columns += {
        clubColumn<PitcherPick>(),
        ageColumn<PitcherPick>(),
        {"ERA", [season](const PitcherPick &p) { return QVariant(season(p).era()); }},
        {"IP", [season](const PitcherPick &p) { return QVariant(season(p).innings()); }},
        {"SO", [season](const PitcherPick &p) { return QVariant(season(p).strikeouts); }},
        {"W", [season](const PitcherPick &p) { return QVariant(season(p).wins); }},
        {"L", [season](const PitcherPick &p) { return QVariant(season(p).losses); }},
        {"WHIP", [season](const PitcherPick &p) { return QVariant(season(p).whip()); }},
        projectionColumn<PitcherPick>(),
    };
    return columns;
}

QVector<Column<OffseasonMove>> moveColumns()
{
    // Big moves carry no player, so none of the name, club or age helpers apply.
    return {
        {"Move", [](const OffseasonMove &m) { return QVariant(m.move); }},
        {"Result", [](const OffseasonMove &m) { return QVariant(m.result); }},
    };
}

}

void writeDemoTables(const QString &folder, const League &league, const Reports &reports)
{
    // Each call writes and finishes one file before the next starts; a failure throws and later
    // tables are not written.
    writeTable(folder, "BTRMAST", hitterColumns(), league.hitters);
    writeTable(folder, "PITMAST", pitcherColumns(), league.pitchers);
    writeTable(folder, "TEAMPLAT", teamColumns(), league.sheets);

    QVector<RankedRow> ranked;
    // Rank is the entry's place in top98, counted from 1 as rows are appended; entries are
    // referenced, not copied, and stay valid while reports does.
    for (const RankedPlayer &entry : reports.top98)
        ranked.append({int(ranked.size()) + 1, &entry, entry.player});
    writeTable(folder, "TOP98", top98Columns(), ranked);
    writeTable(folder, "PROSPECT", hittingProspectColumns(), reports.hittingProspects);
    writeTable(folder, "PITPROS", pitchingProspectColumns(), reports.pitchingProspects);
    writeTable(folder, "BREAKOUT", breakoutBatterColumns(), reports.breakoutBatters);
    writeTable(folder, "BREAKPIT", breakoutPitcherColumns(), reports.breakoutPitchers);
    writeTable(folder, "BIGMOVES", moveColumns(), reports.moves);
}

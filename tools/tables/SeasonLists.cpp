/*
 * Builds the six list tables of a databank season. build computes the line scores and the draft
 * order once and hands them to every list. TOP98 and BIGMOVES walk the draft order. The four
 * prospect and breakout lists go through best, which filters players with a test, scores them and
 * keeps the top count. ListWriter adds a row per player with his name, club and, where the table
 * has it, age, and the list functions then set the figures on that row.
 */
#include "tools/tables/SeasonLists.h"

#include "schema/StoredFigures.h"
#include "schema/TableSchema.h"
#include "schema/Teams.h"
#include "tools/tables/DraftRanking.h"
#include "tools/tables/MasterRows.h"

#include <algorithm>
#include <functional>

namespace {

// TOP98 stops at this many players who have a 1998 club.
constexpr int TopPlayers = 98;
constexpr int ProspectsListed = 30;
constexpr int BreakoutsListed = 25;
constexpr int MovesListed = 10;
constexpr int ProspectAge = 25;
// A rookie hitter needs strictly fewer at-bats than this in 1997.
constexpr qint64 RookieAtBats = 130;
constexpr qint64 RookieOuts = 150;   // 50 innings
// A breakout hitter needs at least this many 1997 at-bats.
constexpr qint64 BreakoutAtBats = 300;
// 150 outs at 3 per inning is 50 innings, the same bar as RookieOuts but used as a minimum here.
constexpr qint64 BreakoutOuts = 150;

// These read the 1997 line unchecked; each filter below calls them only after hits() or pitches(),
// and && stops before them when that is false.
const BattingCounts &batting97(const DatabankPlayer &player) { return player.batting[0]->counts; }
const PitchingCounts &pitching97(const DatabankPlayer &player) { return player.pitching[0]->counts; }

// A player picked for a list, with what he is listed for.
struct Pick {
    const DatabankPlayer *player;
    double score;
};

// The `count` best of the players a test lets through.
QVector<Pick> best(const DatabankSeason &season, const std::function<bool(const DatabankPlayer &)> &fits,
                   const std::function<double(const DatabankPlayer &)> &score, int count)
{
    QVector<Pick> picks;
    for (const DatabankPlayer &player : season.players)
        if (fits(player))
            picks.append({&player, score(player)});
    std::sort(picks.begin(), picks.end(), [](const Pick &a, const Pick &b) {
        return a.score != b.score ? a.score > b.score : a.player->id < b.player->id;
    });
    return picks.mid(0, count);
}

// A player with no recorded age is never young; an age of exactly 25 still is.
bool young(const DatabankPlayer &player) { return !player.age.isNull() && player.age.toInt() <= ProspectAge; }

// A rate is null when its whole is 0, such as an average without at-bats.
QVariant rate(qint64 part, qint64 whole, double (*figure)(qint64, qint64))
{
    return whole > 0 ? QVariant(figure(part, whole)) : QVariant();
}

// Holds the table while its rows are written; take moves it out, so the writer is done once take
// is called.
class ListWriter {
public:
    ListWriter(const QString &table, const QString &peopleFile)
        : m_table(*TableSchema::find(table)), m_peopleFile(peopleFile)
    {}

    // A row for a player: his names, club and age where the list has them.
    void add(const DatabankPlayer &player)
    {
        m_table.addRow(MasterRows::originOf(player, m_peopleFile));
        m_table.set("First Name", player.first.isEmpty() ? QVariant() : QVariant(player.first));
        m_table.set("Last Name", player.last);
        m_table.set("Team", player.team98());
        // Only lists whose schema has an Age field get one.
        if (m_table.table().fieldIndex("Age") >= 0)
            m_table.set("Age", player.age);
    }
    void set(const QString &field, const QVariant &value) { m_table.set(field, value); }
    ConvertedTable take() { return std::move(m_table); }

private:
    ConvertedTable m_table;
    QString m_peopleFile;
};

void setBattingLine(ListWriter &list, const BattingCounts &line)
{
    list.set("Avg", rate(line.hits, line.atBats, StoredFigures::average));
    list.set("AB", line.atBats);
    list.set("R", line.runs);
    list.set("HR", line.homeRuns);
    list.set("RBI", line.rbi);
    list.set("SB", line.steals);
}

void setPitchingLine(ListWriter &list, const PitchingCounts &line)
{
    list.set("W", line.wins);
    list.set("L", line.losses);
    list.set("IP", StoredFigures::innings(line.outs));
    list.set("ERA", rate(line.earnedRuns, line.outs, StoredFigures::era));
    list.set("SO", line.strikeouts);
}

// Whether a player's first season of these was 1997.
bool firstSeason(const auto &lines)
{
    return std::none_of(lines.begin() + 1, lines.end(), [](const auto &line) { return line.has_value(); });
}

ConvertedTable top98(const QVector<RankedPlayer> &order, const QString &peopleFile)
{
    ListWriter list("TOP98", peopleFile);
    int rank = 0;
    // rank counts only players with a 1998 club, so a skipped player does not use up a place. The
    // 99th counted player ends the loop.
    for (const RankedPlayer &entry : order) {
        // A draft list: the players with a club to play for in 1998.
        if (entry.player->club98.isEmpty())
            continue;
        if (++rank > TopPlayers)
            break;
        list.add(*entry.player);
        list.set("Rank", rank);
        // Uses the pitcher role or the hitter position, depending on which side the draft order
        // ranked him on.
        list.set("Position",
                 entry.asPitcher ? MasterRows::pitcherRole(*entry.player) : MasterRows::hitterPosition(*entry.player));
    }
    return list.take();
}

ConvertedTable hittingProspects(const DatabankSeason &season, const LineScores &scores, const QString &peopleFile)
{
    ListWriter list("PROSPECT", peopleFile);
    const auto picks = best(
        season,
        [](const DatabankPlayer &p) {
            // The test order matters: hits() comes before batting97 reads the 1997 line.
            return p.hits() && firstSeason(p.batting) && batting97(p).atBats < RookieAtBats && young(p);
        },
        [&](const DatabankPlayer &p) { return scores.of(seasonsOf(p.batting, 0, 0)); }, ProspectsListed);
    for (const Pick &pick : picks) {
        list.add(*pick.player);
        list.set("Level", "MLB");
        setBattingLine(list, batting97(*pick.player));
    }
    return list.take();
}

ConvertedTable pitchingProspects(const DatabankSeason &season, const LineScores &scores, const QString &peopleFile)
{
    ListWriter list("PITPROS", peopleFile);
    const auto picks = best(
        season,
        [](const DatabankPlayer &p) {
            return p.pitches() && firstSeason(p.pitching) && pitching97(p).outs < RookieOuts && young(p);
        },
        [&](const DatabankPlayer &p) { return scores.of(seasonsOf(p.pitching, 0, 0)); }, ProspectsListed);
    for (const Pick &pick : picks) {
        const PitchingCounts &line = pitching97(*pick.player);
        list.add(*pick.player);
        list.set("Level", "MLB");
        // An empty throwing hand is stored as null.
        list.set("Throws", pick.player->throws.isEmpty() ? QVariant() : QVariant(pick.player->throws));
        setPitchingLine(list, line);
        list.set("SV", line.saves);
        list.set("BB", line.walks);
    }
    return list.take();
}

// What a 1997 line gained over the seasons before it.
template <typename Counts>
double gain(const LineScores &scores, const std::array<std::optional<SeasonLine<Counts>>, SeasonsKept> &lines)
{
    // The 1997 score minus the score of the seasons before it (1 to SeasonsKept - 1). For example,
    // 12 against 8 gives a gain of 4.
    return scores.of(seasonsOf(lines, 0, 0)) - scores.of(seasonsOf(lines, 1, SeasonsKept - 1));
}

ConvertedTable breakoutBatters(const DatabankSeason &season, const LineScores &scores, const QString &peopleFile)
{
    ListWriter list("BREAKOUT", peopleFile);
    const auto picks = best(
        season,
        [](const DatabankPlayer &p) {
            // !firstSeason guarantees an earlier season, so gain has something to compare 1997
            // against.
            return p.hits() && !firstSeason(p.batting) && batting97(p).atBats >= BreakoutAtBats;
        },
        [&](const DatabankPlayer &p) { return gain(scores, p.batting); }, BreakoutsListed);
    for (const Pick &pick : picks) {
        list.add(*pick.player);
        setBattingLine(list, batting97(*pick.player));
    }
    return list.take();
}

ConvertedTable breakoutPitchers(const DatabankSeason &season, const LineScores &scores, const QString &peopleFile)
{
    ListWriter list("BREAKPIT", peopleFile);
    const auto picks = best(
        season,
        [](const DatabankPlayer &p) {
            return p.pitches() && !firstSeason(p.pitching) && pitching97(p).outs >= BreakoutOuts;
        },
        [&](const DatabankPlayer &p) { return gain(scores, p.pitching); }, BreakoutsListed);
    for (const Pick &pick : picks) {
        const PitchingCounts &line = pitching97(*pick.player);
        list.add(*pick.player);
        setPitchingLine(list, line);
        list.set("WHIP", rate(line.hits + line.walks, line.outs, StoredFigures::whip));
    }
    return list.take();
}

ConvertedTable moves(const QVector<RankedPlayer> &order, const QString &peopleFile)
{
    ConvertedTable table(*TableSchema::find("BIGMOVES"));
    for (const RankedPlayer &entry : order) {
        const DatabankPlayer &player = *entry.player;
        // The 1997 club of the side he was ranked on.
        const QString from = entry.asPitcher ? player.pitching[0]->club() : player.batting[0]->club();
        // A player with no 1998 club, no 1997 club on that side, or the same club both years is no
        // move.
        if (player.club98.isEmpty() || player.club98 == from || from.isEmpty())
            continue;
        table.addRow(MasterRows::originOf(player, peopleFile));
        table.set("Move", QStringLiteral("%1 %2 goes from the %3 to the %4.")
                              .arg(player.first, player.last, from, player.club98)
                              .simplified());
        // Stops once ten moves are written; earlier skips do not count.
        if (table.size() == MovesListed)
            break;
    }
    return table;
}

}

namespace SeasonLists {

Lists build(const DatabankSeason &season, const QString &peopleFile)
{
    // Computed once and shared by every list, so all six lists agree on scores and order.
    const LineScores scores(season);
    const DraftOrder order = draftOrder(season, scores);
    // The tables come in this order: TOP98, PROSPECT, PITPROS, BREAKOUT, BREAKPIT, BIGMOVES.
    return {{top98(order.players, peopleFile), hittingProspects(season, scores, peopleFile),
             pitchingProspects(season, scores, peopleFile), breakoutBatters(season, scores, peopleFile),
             breakoutPitchers(season, scores, peopleFile), moves(order.players, peopleFile)},
            order.basis};
}

}

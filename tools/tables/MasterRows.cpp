/*
 * Builds the hitter (BTRMAST) and pitcher (PITMAST) tables from a databank season. inNameOrder
 * picks the players a table takes and sorts them, and hitters or pitchers then add one row per
 * player. setPerson adds the row first, so the values set after it fill that player's row.
 * setSeasons applies a rule table (battingRules or pitchingRules) to each season line and to their
 * running total. valueOf turns each rule into a stored value: a count, innings from outs, or a
 * ratio.
 */
#include "tools/tables/MasterRows.h"

#include "schema/StoredFigures.h"
#include "schema/TableSchema.h"

#include <QDir>

#include <algorithm>

namespace {

using TableSchema::FourYearLine;
using TableSchema::SeasonCount;

// How a statistic of a season is worked out from its counts: a count as it
// is (averaged per season played in the four-year line), innings from outs
// (likewise), a ratio from the counts (the four-year line's from the
// totals; empty without at-bats or outs).
template <typename Counts>
struct StatRule {
    // The statistic's number within its table's BattingStat or PitchingStat; the field helpers
    // turn it into a column name.
    int statistic;
    // The counted member the value is read from; left null only for ratio rules, which valueOf
    // handles before it would reach this pointer.
    qint64 Counts::*count = nullptr;
    // Marks a count of outs that is stored through StoredFigures::innings rather than as a plain
    // number.
    bool innings = false;
    // When set, this rule is a ratio. valueOf calls it on the line and ignores the season count,
    // so the four-year ratio comes from the summed counts, not from averaged seasons.
    QVariant (*ratio)(const Counts &) = nullptr;
};

// A line with 0 at-bats gives a null value, so StoredFigures::average is never called on a zero
// whole.
QVariant battingAverage(const BattingCounts &line)
{
    return line.atBats > 0 ? QVariant(StoredFigures::average(line.hits, line.atBats)) : QVariant();
}

// Same guard on outs: a pitcher with no outs recorded gets a null ERA.
QVariant earnedRunAverage(const PitchingCounts &line)
{
    return line.outs > 0 ? QVariant(StoredFigures::era(line.earnedRuns, line.outs)) : QVariant();
}

// Walks plus hits over outs, null without outs.
QVariant walksAndHits(const PitchingCounts &line)
{
    return line.outs > 0 ? QVariant(StoredFigures::whip(line.hits + line.walks, line.outs)) : QVariant();
}

using B = BattingCounts;
using P = PitchingCounts;
const StatRule<B> battingRules[] = {
    {int(BattingStat::AtBats), &B::atBats},     {int(BattingStat::Average), nullptr, false, battingAverage},
    {int(BattingStat::HomeRuns), &B::homeRuns}, {int(BattingStat::Rbi), &B::rbi},
    {int(BattingStat::Steals), &B::steals},     {int(BattingStat::Runs), &B::runs},
    {int(BattingStat::Hits), &B::hits},         {int(BattingStat::Doubles), &B::doubles},
    {int(BattingStat::Triples), &B::triples},   {int(BattingStat::Walks), &B::walks},
    {int(BattingStat::Caught), &B::caught},
};
const StatRule<P> pitchingRules[] = {
    {int(PitchingStat::Era), nullptr, false, earnedRunAverage},
    {int(PitchingStat::Wins), &P::wins},
    {int(PitchingStat::Losses), &P::losses},
    {int(PitchingStat::Strikeouts), &P::strikeouts},
    {int(PitchingStat::Saves), &P::saves},
    {int(PitchingStat::Whip), nullptr, false, walksAndHits},
    {int(PitchingStat::Innings), &P::outs, true},
    {int(PitchingStat::Hits), &P::hits},
    {int(PitchingStat::Walks), &P::walks},
    {int(PitchingStat::EarnedRuns), &P::earnedRuns},
    {int(PitchingStat::Runs), &P::runs},
};

// A count is divided by the seasons played through roundedRatio. For example, 60 home runs over 2
// seasons gives about 30, and a single season is passed 1. An innings rule averages the outs first
// and only then converts them to innings.
template <typename Counts>
QVariant valueOf(const StatRule<Counts> &rule, const Counts &line, int seasons)
{
    if (rule.ratio)
        return rule.ratio(line);
    const qint64 count = StoredFigures::roundedRatio(line.*rule.count, seasons);
    return rule.innings ? QVariant(StoredFigures::innings(count)) : QVariant(count);
}

// The season columns of a player: each season he played, then the four-year line over those.
template <typename Counts, std::size_t RuleCount>
void setSeasons(ConvertedTable &table, QString (*field)(int statistic, int season),
                const std::array<std::optional<SeasonLine<Counts>>, SeasonsKept> &seasons,
                const StatRule<Counts> (&rules)[RuleCount])
{
    // Accumulates the counts of every season present, so the four-year line can be taken from one
    // total.
    Counts total;
    int played = 0;
    for (int season = 0; season < SeasonCount; ++season) {
        // A season the player did not play gets no columns at all, neither club nor figures, and
        // it does not count toward played.
        if (!seasons[season])
            continue;
        total += seasons[season]->counts;
        ++played;
        table.set(field(0, season), seasons[season]->club());   // the club is the first statistic
        for (const StatRule<Counts> &rule : rules)
            table.set(field(rule.statistic, season), valueOf(rule, seasons[season]->counts, 1));
    }
    // A player with no season line at all gets no four-year columns.
    if (played > 0)
        for (const StatRule<Counts> &rule : rules)
            table.set(field(rule.statistic, FourYearLine), valueOf(rule, total, played));
}

// Adapters from a plain statistic number to a column name, so setSeasons can take one function
// pointer for either table.
QString hitting(int statistic, int season) { return TableSchema::battingField(BattingStat(statistic), season); }
QString pitching(int statistic, int season) { return TableSchema::pitchingField(PitchingStat(statistic), season); }

// Stores empty text as null rather than as an empty string.
QVariant textOrNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// The row is added before anything is set on it. The last-name field is passed in because the
// hitter table spells it LST_NM_97 and the pitcher table LAST_NM_97.
void setPerson(ConvertedTable &table, const DatabankPlayer &player, const QString &peopleFile,
               const QString &lastNameField)
{
    table.addRow(MasterRows::originOf(player, peopleFile));
    table.set(lastNameField, player.last);
    table.set("FRST_NM_97", textOrNull(player.first));
    table.set("AGE", player.age);
    table.set("TEAM_98", player.team98());
}

// The spots of the field in the order a tie between them is settled.
struct PositionSpots {
    const char *code;
    QVector<Spot> spots;   // empty: the outfield as a whole
};
// hitterPosition only takes a later entry on strictly more games, so earlier entries win ties. For
// example, 40 games at C and 40 at SS gives "C".
const PositionSpots positionOrder[] = {
    {"C", {Spot::Catcher}}, {"SS", {Spot::Short}},      {"2B", {Spot::Second}}, {"3B", {Spot::Third}}, {"OF", {}},
    {"1B", {Spot::First}},  {"DH", {Spot::Designated}},
};

}

namespace MasterRows {

QString originOf(const DatabankPlayer &player, const QString &peopleFile)
{
    return QStringLiteral("%1:%2: %3")
        .arg(QDir::toNativeSeparators(peopleFile))
        .arg(player.peopleLine)
        .arg(QString::fromUtf8(player.id));
}

// Starts at DH with 0 games and moves only on a strictly larger count, so a hitter with no games
// at any spot stays "DH". The outfield is read from outfieldGames97 as a whole, not from its three
// spots.
QString hitterPosition(const DatabankPlayer &player)
{
    QString best = QStringLiteral("DH");
    qint64 most = 0;
    for (const PositionSpots &position : positionOrder) {
        const qint64 games = position.spots.isEmpty() ? player.outfieldGames97 : player.games97[int(position.spots[0])];
        if (games > most) {
            most = games;
            best = QString::fromLatin1(position.code);
        }
    }
    return best;
}

QString pitcherRole(const DatabankPlayer &player)
{
    // Reads the 1997 line without a check, so the player must have one.
    const PitchingCounts &line = player.pitching[0]->counts;
    // 15 starts in 30 games gives 2*15 >= 30, so "SP". 14 starts of 30 gives "RP". A line with no
    // starts is "RP" whatever its games.
    return line.starts > 0 && 2 * line.starts >= line.games ? QStringLiteral("SP") : QStringLiteral("RP");
}

QString lineupName(const DatabankPlayer &player)
{
    constexpr int LineupWidth = 16;
    // A player with no first name is named by his last name alone.
    const QString name = player.first.isEmpty() ? player.last : player.first.left(1) + ". " + player.last;
    // The width counts the initial, the dot and the space. A 14-letter last name makes 17
    // characters, over 16, so the last name alone is used.
    return name.size() <= LineupWidth ? name : player.last;
}

// The pointers refer into season.players, so the season must outlive the returned list. The id
// settles players whose names compare equal, so the order does not depend on the input order.
QVector<const DatabankPlayer *> inNameOrder(const DatabankSeason &season, bool (DatabankPlayer::*inTable)() const)
{
    QVector<const DatabankPlayer *> players;
    for (const DatabankPlayer &player : season.players)
        if ((player.*inTable)())
            players << &player;
    std::sort(players.begin(), players.end(), [](const DatabankPlayer *a, const DatabankPlayer *b) {
        if (const int last = a->last.compare(b->last, Qt::CaseInsensitive))
            return last < 0;
        if (const int first = a->first.compare(b->first, Qt::CaseInsensitive))
            return first < 0;
        return a->id < b->id;
    });
    return players;
}

ConvertedTable hitters(const QVector<const DatabankPlayer *> &players, const QString &peopleFile)
{
    // Indexed by spot number, the same index games97 uses, so the order of these names must follow
    // the Spot order.
    static const char *const spotFields[SpotCount] = {"CF_97", "LF_97", "RF_97", "SS_97", "B2_97",
                                                      "B3_97", "B1_97", "CT_97", "DH_97"};
    // Each player passes through setPerson first, so the position, handedness, season and spot
    // values below all land on his row.
    ConvertedTable table(*TableSchema::find("BTRMAST"));
    for (const DatabankPlayer *player : players) {
        setPerson(table, *player, peopleFile, "LST_NM_97");
        table.set("POS_97", hitterPosition(*player));
        table.set("BATS", textOrNull(player->bats));
        setSeasons(table, hitting, player->batting, battingRules);
        for (int spot = 0; spot < SpotCount; ++spot)
            table.set(spotFields[spot], player->games97[spot]);
    }
    return table;
}

// The same steps as hitters for pitchers, without per-spot games; pitcherRole needs each player's
// 1997 pitching line.
ConvertedTable pitchers(const QVector<const DatabankPlayer *> &players, const QString &peopleFile)
{
    ConvertedTable table(*TableSchema::find("PITMAST"));
    for (const DatabankPlayer *player : players) {
        setPerson(table, *player, peopleFile, "LAST_NM_97");
        table.set("POS_97", pitcherRole(*player));
        table.set("THROWS", textOrNull(player->throws));
        setSeasons(table, pitching, player->pitching, pitchingRules);
    }
    return table;
}

}

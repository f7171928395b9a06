/*
 * Builds the hitter and pitcher records the values library reads from a gathered season, and maps
 * a record's key back to its player. The constructor takes both player lists in MasterRows' name
 * order, turns each player into a record with his key, season lines and, for hitters, games at
 * each position, and keeps the player pointers in the same order. A key's row is its 1-based place
 * in that order, which player() relies on to find the player again.
 */
#include "tools/tables/DatabankTables.h"

#include "tools/tables/MasterRows.h"

namespace {

PlayerKey keyOf(const DatabankPlayer &player, PlayerTable table, qint64 row, const QString &position)
{
    // An unknown birth year is passed on as age -1.
    return {table, row, player.last, player.first, player.team98(), position,
            player.age.isNull() ? -1 : player.age.toInt()};
}

// A season the table leaves empty counts zero, as the values read it.
HittingLine hittingLine(const std::optional<SeasonLine<BattingCounts>> &season)
{
    HittingLine line;
    if (!season)
        return line;
    const BattingCounts &c = season->counts;
    using namespace Hitting;
    line.stats[Hits] = double(c.hits);
    line.stats[Doubles] = double(c.doubles);
    line.stats[Triples] = double(c.triples);
    line.stats[HomeRuns] = double(c.homeRuns);
    line.stats[Runs] = double(c.runs);
    line.stats[RunsBattedIn] = double(c.rbi);
    line.stats[StolenBases] = double(c.steals);
    line.stats[CaughtStealing] = double(c.caught);
    line.stats[Walks] = double(c.walks);
    // The line's playing time is at-bats plus walks: 500 at-bats and 60 walks give 560.
    line.time = double(c.atBats + c.walks);
    return line;
}

PitchingLine pitchingLine(const std::optional<SeasonLine<PitchingCounts>> &season)
{
    PitchingLine line;
    if (!season)
        return line;
    const PitchingCounts &c = season->counts;
    using namespace Pitching;
    line.stats[Hits] = double(c.hits);
    line.stats[Walks] = double(c.walks);
    line.stats[EarnedRuns] = double(c.earnedRuns);
    line.stats[Strikeouts] = double(c.strikeouts);
    line.stats[Wins] = double(c.wins);
    line.stats[Saves] = double(c.saves);
    // Pitching time is counted in outs, so 600 outs stand for 200 innings.
    line.time = double(c.outs);
    return line;
}

// The 1997 games at each field position, the outfield's from its three spots.
std::array<int, PositionCount> gamesAtPositions(const DatabankPlayer &player)
{
    // The designated-hitter spot has no position here and its games are dropped.
    std::array<int, PositionCount> games{};
    const auto at = [&](Spot spot) { return int(player.games97[int(spot)]); };
    games[positionIndex(Position::Catcher)] = at(Spot::Catcher);
    games[positionIndex(Position::FirstBase)] = at(Spot::First);
    games[positionIndex(Position::SecondBase)] = at(Spot::Second);
    games[positionIndex(Position::ThirdBase)] = at(Spot::Third);
    games[positionIndex(Position::Shortstop)] = at(Spot::Short);
    // The outfield is the sum of its three spots: 40 games in left and 100 in centre give 140, and
    // a game played at two outfield spots counts twice, unlike outfieldGames97.
    games[positionIndex(Position::Outfield)] = at(Spot::Left) + at(Spot::Centre) + at(Spot::Right);
    return games;
}

}

DatabankTables::DatabankTables(const DatabankSeason &season)
    : m_hitters(MasterRows::inNameOrder(season, &DatabankPlayer::hits)),
      m_pitchers(MasterRows::inNameOrder(season, &DatabankPlayer::pitches))
{
    // The import writes the rows in the tables' order: the first is row 1.
    for (qint64 row = 1; row <= m_hitters.size(); ++row) {
        const DatabankPlayer &player = *m_hitters[row - 1];
        HitterRecord record{keyOf(player, PlayerTable::Hitters, row, MasterRows::hitterPosition(player)), {},
                            gamesAtPositions(player)};
        // The record's season index follows seasonIndex, 1997 first, so seasons[0] is the 1997
        // line.
        for (int year = 0; year < ProjectedSeasons; ++year)
            record.seasons[year] = hittingLine(player.batting[year]);
        m_tables.hitters << record;
    }
    for (qint64 row = 1; row <= m_pitchers.size(); ++row) {
        const DatabankPlayer &player = *m_pitchers[row - 1];
        PitcherRecord record{keyOf(player, PlayerTable::Pitchers, row, MasterRows::pitcherRole(player)), {}};
        for (int year = 0; year < ProjectedSeasons; ++year)
            record.seasons[year] = pitchingLine(player.pitching[year]);
        m_tables.pitchers << record;
    }
}

const DatabankPlayer &DatabankTables::player(const PlayerKey &key) const
{
    // Rows start at 1, so row 1 is element 0 of the pitcher or hitter list the key names.
    return *(key.isPitcher() ? m_pitchers : m_hitters).at(key.row - 1);
}

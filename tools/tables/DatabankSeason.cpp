/*
 * Sums a player's batting and pitching counts over his stints, decides whether a 1997 batter goes
 * in the hitter table, and gives the club name he is shown with for 1998.
 */
#include "tools/tables/DatabankSeason.h"

#include "schema/Teams.h"

#include <algorithm>

BattingCounts &BattingCounts::operator+=(const BattingCounts &other)
{
    // Each counter is added through its member pointer, so a counter added to BattingCounts must
    // also be listed here, or the sum keeps only the left side's value.
    for (qint64 BattingCounts::*count :
         {&BattingCounts::games, &BattingCounts::atBats, &BattingCounts::runs, &BattingCounts::hits,
          &BattingCounts::doubles, &BattingCounts::triples, &BattingCounts::homeRuns, &BattingCounts::rbi,
          &BattingCounts::steals, &BattingCounts::caught, &BattingCounts::walks})
        this->*count += other.*count;
    return *this;
}

PitchingCounts &PitchingCounts::operator+=(const PitchingCounts &other)
{
    // The same list rule holds for PitchingCounts: an unlisted counter is not summed.
    for (qint64 PitchingCounts::*count :
         {&PitchingCounts::wins, &PitchingCounts::losses, &PitchingCounts::games, &PitchingCounts::starts,
          &PitchingCounts::saves, &PitchingCounts::outs, &PitchingCounts::hits, &PitchingCounts::earnedRuns,
          &PitchingCounts::walks, &PitchingCounts::strikeouts, &PitchingCounts::runs})
        this->*count += other.*count;
    return *this;
}

bool DatabankPlayer::hits() const
{
    // Index 0 is 1997 (seasonIndex), so a player without a 1997 batting line is never a hitter.
    if (!batting[0])
        return false;
    const bool fielded = outfieldGames97 > 0 ||
                         std::any_of(games97.begin(), games97.end(), [](qint64 g) { return g > 0; });
    // A pitcher who batted in 1997 is a hitter only if he also played a field spot; with every
    // games97 entry and outfieldGames97 at zero he is left out.
    return !pitches() || fielded;
}

QString DatabankPlayer::team98() const { return club98.isEmpty() ? QString::fromLatin1(FreeAgentTeam) : club98; }

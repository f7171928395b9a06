#pragma once

#include "tools/tables/ConvertedTable.h"
#include "tools/tables/DatabankSeason.h"

#include <QHash>

// What a club's record keeps from the team table in use when its lineup
// card is made anew: the outlooks and the division finish.
struct TeamOutlook {
    QVariant hitting;
    QVariant pitching;
    QVariant divisionRank;
};

// The team table for a new season: each club's lineup card made of its own
// 1998 players (their 1997 seasons), beside what is kept of its record.
//   - The regulars: at each spot of the field (and DH in the American
//     League) the hitter with the most 1997 games there, the largest
//     figures settled first; a spot nobody played goes to the hitter left
//     with the most at-bats. In the National League the first starter bats
//     ninth, with the code "P".
//   - The batting order, from their 1997 lines: the most steals lead off,
//     the best average bats second, the most total bases third, the most
//     home runs fourth, the most runs batted in fifth, the rest by at-bats.
//   - The closer: the reliever with the most 1997 saves (then relief
//     games); the rotation: of the others, the five with the most 1997
//     starts (then innings).
namespace LineupCards {

// keptFrom names the team table the outlooks come from, for the messages.
ConvertedTable build(const DatabankSeason &season, const QHash<QString, TeamOutlook> &kept, const QString &keptFrom);

}

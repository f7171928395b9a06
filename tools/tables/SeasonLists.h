#pragma once

#include "tools/tables/ConvertedTable.h"
#include "tools/tables/DatabankSeason.h"

#include <QVector>

// The five lists and the offseason moves made from a databank season, for
// `databank --lists`. Comments and projections are left empty.
//   TOP98     the first 98 of the draft order (draftOrder) who have a club for
//             1998
//   PROSPECT  hitters whose first season was 1997, still rookies (under 130
//             at-bats) and 25 or younger, best 1997 line first; 30 of them,
//             with their 1997 line at level "MLB"
//   PITPROS   the same for pitchers (under 50 innings)
//   BREAKOUT  hitters of 300 at-bats or more in 1997 who played before,
//             whose 1997 line gained most over their earlier seasons; 25
//   BREAKPIT  the same for pitchers of 50 innings or more in 1997
//   BIGMOVES  the ten best players of the draft order whose 1998 club is not
//             the one they played most for in 1997
namespace SeasonLists {

struct Lists {
    QVector<ConvertedTable> tables;
    QString ranking; // what ranked TOP98 and BIGMOVES (the draft order's basis)
};

// peopleFile names the rows' origin, as for the master tables.
Lists build(const DatabankSeason &season, const QString &peopleFile);

}

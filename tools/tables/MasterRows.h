#pragma once

#include "tools/tables/ConvertedTable.h"
#include "tools/tables/DatabankSeason.h"

// The hitter and pitcher tables of a databank season: names as the
// databank spells them, the seasons 1997 to 1994 and the four-year line as
// the shipped tables store them (StoredFigures), the 1997 games at each
// spot, the 1998 club. Write-ups are left empty.
namespace MasterRows {

// The hitter card's position: the spot of most 1997 games, the outfield
// counted as one; a tie goes to the harder spot to fill (C, SS, 2B, 3B, OF,
// 1B), and a hitter who played no spot of the field is a DH.
QString hitterPosition(const DatabankPlayer &player);
// "SP" when at least half his 1997 games were starts, "RP" otherwise.
QString pitcherRole(const DatabankPlayer &player);
// How a lineup card names him: "R. Johnson", or "Johnson" when that is too long.
QString lineupName(const DatabankPlayer &player);

// Where a player's rows come from, for messages: "People.csv:412: abbotku01".
QString originOf(const DatabankPlayer &player, const QString &peopleFile);

// Players in the cards' order: last name, first name, ignoring letter case.
QVector<const DatabankPlayer *> inNameOrder(const DatabankSeason &season, bool (DatabankPlayer::*inTable)() const);

// peopleFile names the rows' origin: the player's line in People.csv.
ConvertedTable hitters(const QVector<const DatabankPlayer *> &players, const QString &peopleFile);
ConvertedTable pitchers(const QVector<const DatabankPlayer *> &players, const QString &peopleFile);

}

#pragma once

#include "draft/Positions.h"
#include "draft/SeasonTables.h"

// Where a hitter may be placed: his 1997 position and every field position
// where he played at least the league's number of games in 1997; corner
// infield with first or third base, middle infield with second or
// shortstop, utility always. A designated hitter's position gives none of
// the field. Every pitcher is eligible at P.
PositionSet hitterEligibility(const HitterRecord &hitter, int eligibilityGames);
PositionSet pitcherEligibility();

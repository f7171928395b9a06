#pragma once

#include "draft/LeagueSettings.h"
#include "draft/Positions.h"

#include <QVector>

#include <array>
#include <optional>

// A team's players in its roster's slots. Each player, in the order they
// were taken, goes where the valuation's drafted pool would put him (the
// same slot-filling rule); when that leaves one without a slot although
// moving others would make room (a first baseman who also plays the
// outfield, placed at first, and two more first basemen after him), the
// others are moved. A roster is only refused a player for whom no
// arrangement has room.
struct RosterPlacement {
    QVector<Position> slotOf;                    // per player, in order
    std::array<int, PositionCount> open{};       // slots not filled at each position

    // None when the players cannot all be placed.
    static std::optional<RosterPlacement> of(const QVector<PositionSet> &players, const RosterSlots &roster);

    int openSlots() const;
};

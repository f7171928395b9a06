#pragma once

#include "draft/LeagueSettings.h"
#include "draft/Player.h"

#include <QVector>

#include <array>
#include <optional>

// Who the league drafts: every team's slots filled from the best total down,
// each player into an open slot where he is eligible. A field position comes
// before the positions that gather others (MI, CI, UT); among several, the
// one filled least (as a share of its slots), ties going to the scarcer
// position first: C, SS, 2B, 3B, 1B, OF, then MI, CI, UT.
struct SlotFilling {
    QVector<std::optional<Position>> slotOf;    // per player; none when not drafted
    std::array<int, PositionCount> lastPlaced;  // the player placed last at each position; -1 when none
    std::array<int, PositionCount> openSlots{}; // slots nobody could fill

    static SlotFilling fill(const QVector<Player> &players, const QVector<double> &totals,
                            const LeagueSettings &league);
    bool isComplete() const;
};

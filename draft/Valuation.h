#pragma once

#include "draft/Categories.h"
#include "draft/LeagueSettings.h"
#include "draft/Player.h"
#include "platform/Failure.h"

#include <QVector>

#include <array>
#include <optional>

// A player's worth in a league.
struct PlayerValue {
    std::array<double, CategoryCount> z{}; // per category; 0 in categories the league does not count
    double total = 0;                      // the sum of his z in the league's categories
    double aboveReplacement = 0;           // total less the replacement level of his scarcest position
    Cents dollars = 0;
    std::optional<Position> slot; // where the drafted pool places him; none when not drafted

    bool drafted() const { return slot.has_value(); }
};

// The league's settings do not fit the players: too few of them to fill
// every slot.
class PoolTooSmall : public Failure {
public:
    using Failure::Failure;
};

// How the drafting anew ended: with the same players drafted twice running;
// back at the draft of two rounds before, swapping the same players for
// ever; or with the rounds run out.
enum class Settling { Settled, Alternates, Unsettled };

// The values of a pool of players in a league: z-scores over the drafted
// pool, found by drafting anew until the drafted pool no longer changes;
// replacement level by position; dollars that add up to the league's money.
struct Valuation {
    static constexpr int MaxRounds = 20;

    QVector<PlayerValue> values; // one per player, in the players' order
    // The total of the last player placed at each position; none for a position without slots.
    std::array<std::optional<double>, PositionCount> replacementLevel;
    PoolRatios ratios;    // of the drafted pool
    int rounds = 0;       // drafts made after the first guess
    Settling settling = Settling::Unsettled;

    bool settled() const { return settling == Settling::Settled; }
    // "The drafted pool settled after 8 rounds." or why the values are those of the last round.
    QString settlingText() const;

    // Every player must be eligible at a position with slots, and the
    // settings must have no problems. Fails with PoolTooSmall, naming a
    // position that cannot be filled.
    static Valuation of(const QVector<Player> &players, const LeagueSettings &league);
};

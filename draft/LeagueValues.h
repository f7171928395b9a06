#pragma once

#include "draft/LeagueSettings.h"
#include "draft/Player.h"
#include "draft/SeasonTables.h"
#include "draft/Valuation.h"

#include <QVector>

// The players of a league's pool with their projections and values.
struct LeagueValues {
    LeagueSettings league;
    // The pool: the players of the league's clubs who can fill one of its
    // slots, hitters in table order, then pitchers.
    QVector<Player> players;
    Valuation valuation; // parallel to players

    // Projects every player of the tables (the league's rates are those of
    // the whole tables) and values the pool. Fails with PoolTooSmall when
    // the pool cannot fill the league's slots.
    static LeagueValues of(const SeasonTables &tables, const LeagueSettings &league);

    // The players' places, best first: by dollars, then by total.
    QVector<int> bestFirst() const;
};

// Whether a player's 1998 club plays in the pool's league(s). A player of no
// major-league club (a free agent) is in no pool.
bool inPool(const PlayerKey &player, PlayerPool pool);

#pragma once

#include "draft/LeagueSettings.h"
#include "draft/Player.h"
#include "draft/Positions.h"

#include <QString>

// A player taken by a team: in an auction for a price, in a snake draft at
// its turn. A keeper is a player a team keeps from last season, entered
// before the draft's first pick, with his salary as the price.
//
// The pick holds who the player is (his key, enough to find him again after
// the tables are imported anew) and where he could play when he was taken,
// so that his roster slot never changes under the team.
struct Pick {
    PlayerKey player;
    PositionSet eligible;
    int team = 0;     // place from 0
    Cents price = 0;  // 0 in a snake draft, unless a keeper's salary
    bool keeper = false;

    // "Last, First".
    QString playerName() const;
};

// Every position of a set, space-separated in roster order, the gathering
// ones too ("1B 3B CI UT"), and back: what a draft file stores.
QString allPositionCodes(const PositionSet &positions);
PositionSet positionsFromCodes(const QString &codes);

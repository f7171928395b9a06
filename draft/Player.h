#pragma once

#include "draft/Positions.h"
#include "draft/StatLines.h"

#include <QString>
#include <QVector>

// The two player tables.
enum class PlayerTable { Hitters, Pitchers };
QString tableName(PlayerTable table); // "BTRMAST", "PITMAST"

// Who a player is. Two players may share a name, so his record (table and
// row) tells him apart; the name, club, age and 1997 position find him again
// when the table was imported anew and the rows changed.
struct PlayerKey {
    PlayerTable table = PlayerTable::Hitters;
    qint64 row = 0; // the record's row id in its table file
    QString lastName;
    QString firstName;
    QString team;     // TEAM_98
    QString position; // POS_97
    int age = -1;     // AGE; -1 when the table does not give it

    bool isPitcher() const { return table == PlayerTable::Pitchers; }
    // The same person: table, names (ignoring letter case) and age.
    bool samePerson(const PlayerKey &other) const;
};

// A player of the pool with his 1998 projection.
struct Player {
    PlayerKey key;
    PositionSet eligible;
    ProjectedLine projection;

    bool isPitcher() const { return key.isPitcher(); }
};

// The player with that key: the one at the key's row while that is still
// the same person, else the one person of that name and age, told apart by
// club and then by 1997 position when there are several; -1 when none is
// found or several remain.
int findPlayer(const QVector<Player> &players, const PlayerKey &key);

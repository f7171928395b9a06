/*
 * Names the player tables and finds a stored key again in a pool. samePerson compares identity
 * only, and findPlayer uses it, preferring the stored row and otherwise narrowing namesakes.
 */
#include "draft/Player.h"

QString tableName(PlayerTable table) { return table == PlayerTable::Pitchers ? "PITMAST" : "BTRMAST"; }

bool PlayerKey::samePerson(const PlayerKey &other) const
{
    // Row, club and position are not compared, so a player still matches after a reimport moves
    // his row; an unknown age (-1) matches only another -1.
    return table == other.table && age == other.age && lastName.compare(other.lastName, Qt::CaseInsensitive) == 0 &&
           firstName.compare(other.firstName, Qt::CaseInsensitive) == 0;
}

int findPlayer(const QVector<Player> &players, const PlayerKey &key)
{
    QVector<int> candidates;
    for (int i = 0; i < players.size(); ++i) {
        if (!players[i].key.samePerson(key))
            continue;
        if (players[i].key.row == key.row)
            return i;
        candidates << i;
    }
    // Namesakes of the same age: the club tells them apart, else the position.
    for (QString PlayerKey::*field : {&PlayerKey::team, &PlayerKey::position}) {
        QVector<int> narrowed;
        for (int i : candidates)
            if (players[i].key.*field == key.*field)
                narrowed << i;
        if (candidates.size() > 1 && !narrowed.isEmpty())
            candidates = narrowed;
    }
    return candidates.size() == 1 ? candidates.first() : -1;
}

#pragma once

#include "draft/Player.h"

#include <QHash>
#include <QString>
#include <QVector>

// Finds the pool's players: by the key a pick stored, by the name a person
// types ("Jones, Bobby", or "Jones, Bobby (Mets)" when two share a name), and
// by part of a name, ignoring letter case and accents ("pena" finds Peña).
class PlayerLookup {
public:
    explicit PlayerLookup(const QVector<Player> &pool);

    // The player a pick stored; -1 when the tables no longer hold him.
    int find(const PlayerKey &key) const;

    struct Match {
        int player = -1;
        QString problem;   // why there is none, when player is -1
    };
    Match byName(const QString &text) const;

    // Whether the player's last or first name holds the text (folded).
    bool nameHolds(int player, const QString &foldedText) const;

    // Lower case, without accents: "Peña" -> "pena".
    static QString fold(const QString &text);

private:
    const QVector<Player> &m_pool;
    QHash<QPair<int, qint64>, int> m_byRow;
    QVector<QString> m_folded;   // "last, first" and "first last", folded
};

#pragma once

#include "draft/Player.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class TableConnection;

// A player's four seasons (1997 back to 1994) and his outlook for 1998, as
// the tables hold them, for the player the user is looking at.
struct PlayerSeasons {
    QStringList headings;           // "Year", "Team", "AB", "AVG", ...
    QVector<QStringList> seasons;   // "97" first; a season he did not play is left out
    QString outlook;

    // Reads the tables' files (read-only) while it lives.
    class Reader {
    public:
        Reader(const QString &hitterFile, const QString &pitcherFile);
        ~Reader();
        // His record by its row; a failure naming the file when it cannot be read.
        PlayerSeasons read(const PlayerKey &player) const;

    private:
        std::unique_ptr<TableConnection> m_hitters;
        std::unique_ptr<TableConnection> m_pitchers;
    };
};

#pragma once

#include "draft/Player.h"
#include "draft/StatLines.h"

#include <QString>
#include <QVector>

#include <array>

// The seasons a projection weighs: 1997, 1996 and 1995, in that order.
constexpr int ProjectedSeasons = 3;

struct HitterRecord {
    PlayerKey key;
    std::array<HittingLine, ProjectedSeasons> seasons;
    std::array<int, PositionCount> games97{}; // games at each field position in 1997
};

struct PitcherRecord {
    PlayerKey key;
    std::array<PitchingLine, ProjectedSeasons> seasons;
};

// The hitters' and the pitchers' table files of the database folder an
// alias names.
struct SeasonTableFiles {
    QString hitters;
    QString pitchers;

    static SeasonTableFiles of(const QString &alias);
};

// What the values need of the two player tables, read whole in one pass
// each. A missing figure (NULL) counts as zero.
struct SeasonTables {
    QVector<HitterRecord> hitters;
    QVector<PitcherRecord> pitchers;

    // Reads the table files read-only; fails naming the file when one cannot
    // be opened or lacks a field.
    static SeasonTables read(const QString &hitterFile, const QString &pitcherFile);
    static SeasonTables read(const SeasonTableFiles &files) { return read(files.hitters, files.pitchers); }
};

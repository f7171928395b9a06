#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// Player tables for the tests, with every field the shipped tables have: a
// player is the fields that matter to him, the rest left empty.
namespace PlayerTables {

struct BattingSeason { // one season
    int atBats, hits, doubles, triples, homeRuns, runs, runsBattedIn, stolenBases, caughtStealing, walks;
};
struct PitchingSeason { // one season; innings as box scores write them
    double innings;
    int hits, walks, earnedRuns, strikeouts, wins, saves;
};

// The fields of a hitter or a pitcher; seasons from 1997 back, a season
// left out is empty.
QVariantMap hitter(const QString &last, const QString &first, const QString &position, const QString &team,
                   const QVariant &age, const QList<std::optional<BattingSeason>> &seasons = {});
QVariantMap pitcher(const QString &last, const QString &first, const QString &position, const QString &team,
                    const QVariant &age, const QList<std::optional<PitchingSeason>> &seasons = {});

// Writes BTRMAST.DB and PITMAST.DB into the folder.
void write(const QString &folder, const QList<QVariantMap> &hitters, const QList<QVariantMap> &pitchers);

}

/*
 * Builds a benchmark season: it writes the demo tables, then grows the hitter and pitcher tables
 * in place through SQLite to a given number of rows and deals the names out anew. write must write
 * the demo database first, because grow copies the rows already there. The players are split using
 * the demo options' hitter count.
 */
#include "bench/BenchSeason.h"

#include "demodata/DemoData.h"
#include "platform/Failure.h"

#include <QDir>

#include <sqlite3.h>

namespace {

// One string may hold several statements. On an error, the message is freed and a Failure is
// thrown, and the caller closes the database.
void run(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(error);
        sqlite3_free(error);
        throw Failure("Cannot grow the bench season: " + reason);
    }
}

// Copies the table's rows until there are `count`, then deals the names out
// anew: name i goes to row 1 + (i * prime) mod count.
void grow(const QString &path, const QString &table, const QString &lastName, int count)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        throw Failure("Cannot open " + path);
    try {
        run(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
        // Makes ceil(count / rows) copies in all, inserting the table again for every copy after
        // the first. For example, 650 rows and a count of 120000 give 185 copies, which is 120250
        // rows before the trim below.
        run(db, QStringLiteral("WITH RECURSIVE copies(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copies "
                               "WHERE n < (%2 + (SELECT COUNT(*) FROM %1) - 1) / (SELECT COUNT(*) FROM %1)) "
                               "INSERT INTO %1 SELECT %1.* FROM copies, %1 WHERE copies.n > 1")
                    .arg(table)
                    .arg(count));
        run(db, QStringLiteral("DELETE FROM %1 WHERE rowid > %2").arg(table).arg(count));
        // The names are read from a snapshot, so rows updated earlier never feed later ones. Two
        // different primes keep first and last names apart. For example, with a count of 1200, row
        // 1 takes its last name from row 720 (7919 % 1200 = 719) and its first name from row 330.
        run(db, QStringLiteral("CREATE TEMP TABLE names (at INTEGER PRIMARY KEY, last TEXT, first TEXT);"
                               "INSERT INTO names SELECT rowid, %2, FRST_NM_97 FROM %1;"
                               "UPDATE %1 SET %2 = (SELECT last FROM names WHERE at = 1 + (%1.rowid * 7919) % %3),"
                               "  FRST_NM_97 = (SELECT first FROM names WHERE at = 1 + (%1.rowid * 104729) % %3);"
                               "DROP TABLE names")
                    .arg(table, lastName)
                    .arg(count));
        // Only the hitter table loses its DH entries.
        if (table == "BTRMAST")
            run(db, "UPDATE BTRMAST SET POS_97 = 'OF' WHERE POS_97 = 'DH'");
        run(db, "COMMIT");
    } catch (...) {
        // The commit has not run, so the open transaction is left uncommitted when the database
        // closes.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

}

void BenchSeason::write(const QString &folder, int players)
{
    DemoData::writeDatabase(folder);
    const QDir dir(folder);
    // The pitchers are the rest of the players.
    const int hitters = DemoData::Options::ofSize(players).hitterCount;
    grow(dir.filePath("BTRMAST.DB"), "BTRMAST", "LST_NM_97", hitters);
    grow(dir.filePath("PITMAST.DB"), "PITMAST", "LAST_NM_97", players - hitters);
}

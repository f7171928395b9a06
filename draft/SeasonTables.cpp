/*
 * Reads the two player tables of a season database into records, one SELECT per table file. Each
 * query returns the row id and the five key fields, then each season's playing time and stats in
 * season order (1997, 1996, 1995), and for hitters the 1997 games at each field position.
 * readHitters and readPitchers build that field list from the arrays below and then read the
 * query's columns back through a running index, so the arrays and the reading loops must stay in
 * step. Hitters' playing time becomes at-bats plus walks, and pitchers' innings become outs.
 */
#include "draft/SeasonTables.h"

#include "platform/db/Database.h"
#include "platform/db/TableConnection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A season figure's field in 1997, 1996 and 1995.
using SeasonFields = std::array<const char *, ProjectedSeasons>;

// Each array gives one figure's field name per season, with index 0 being 1997. That index is also
// the season's index in the record's seasons array.
const SeasonFields atBatFields = {"ATBATS_97", "AB_96", "AB_95"};
// There is one entry per Hitting::Stat, in the enum's order from Hits to Walks, because
// readHitters fills season.stats by position.
const std::array<SeasonFields, Hitting::StatCount> battingFields = {{
        {"HITS_97", "H_96", "Hits_95"},
        {"DOUBLES_97", "2B_96", "2b_95"},
        {"TRIPLES_97", "3B_96", "3B_95"},
        {"HRS_97", "HR_96", "HR_95"},
        {"RUNS_97", "R_96", "Runs_95"},
        {"RBI_97", "RBI_96", "RBI_95"},
        {"STOLEN_97", "SB_96", "SB_95"},
        {"CAUGHT_97", "CS_96", "CS_95"},
        {"WALKS_97", "BB_96", "BB_95"},
}};

// Innings are stored in box-score notation and are turned into outs by outsFromInnings as they are
// read.
const SeasonFields inningFields = {"INNGS_97", "IP96", "IP95"};
// There is one entry per Pitching::Stat, in the enum's order, because readPitchers fills
// season.stats by position.
const std::array<SeasonFields, Pitching::StatCount> pitchingFields = {{
        {"HITSAGN_97", "HITS96", "HITS95"},
        {"BB_97", "BB96", "BB95"},
        {"ERUNS_97", "ER96", "ER95"},
        {"STRKOUT_97", "SO96", "SO95"},
        {"WIN_97", "WINS96", "WINS95"},
        {"SAVE_97", "SV96", "SV95"},
}};

// The 1997 games of each field position; the outfield's are its three spots.
struct GamesField {
    Position position;
    const char *field;
};
// Three entries share Outfield, so readHitters adds their games into one count: 40 LF, 30 CF and 5
// RF give 75 outfield games.
const GamesField gamesFields[] = {
        {Position::Catcher, "CT_97"},   {Position::FirstBase, "B1_97"}, {Position::SecondBase, "B2_97"},
        {Position::ThirdBase, "B3_97"}, {Position::Shortstop, "SS_97"}, {Position::Outfield, "LF_97"},
        {Position::Outfield, "CF_97"},  {Position::Outfield, "RF_97"},
};

// The fields of the key after the row id, as each table names them.
QStringList keyFields(PlayerTable table)
{
    // The two tables differ only in how they spell the last-name field.
    return {table == PlayerTable::Hitters ? "LST_NM_97" : "LAST_NM_97", "FRST_NM_97", "TEAM_98", "POS_97", "AGE"};
}

// Reads one table file in one statement: the key's fields, then the given ones.
class RecordReader {
public:
    // Checks that the file exists and holds the expected table, then builds the column list:
    // rowid, the five key fields, then the given fields. Each one goes through m_file.column. The
    // statement is executed here, so the first next() already steps to a row.
    RecordReader(const QString &path, PlayerTable table, const QStringList &fields)
        : m_file(checkedPath(path), TableConnection::Mode::ReadOnly), m_table(table)
    {
        // The table name is compared without regard to case.
        if (m_file.tableName().compare(tableName(table), Qt::CaseInsensitive) != 0)
            m_file.fail(QStringLiteral("holds no table %1").arg(tableName(table)));
        QStringList columns = {QStringLiteral("rowid")};
        for (const QString &field : keyFields(table) + fields)
            columns << m_file.column(field);
        m_query = m_file.prepare(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(", "), m_file.table()));
        m_file.exec(m_query);
    }

    // m_query.next() returns false both after the last row and on a failed step. lastError tells
    // the two apart, so a read that breaks off is reported through fail rather than ending as if
    // the table were complete.
    bool next()
    {
        if (m_query.next())
            return true;
        if (m_query.lastError().isValid())
            m_file.fail(m_query.lastError().text());
        return false;
    }

    // Columns 0 to 5 are rowid and the key fields in keyFields order. A NULL age becomes -1.
    PlayerKey key() const
    {
        PlayerKey key;
        key.table = m_table;
        key.row = m_query.value(0).toLongLong();
        key.lastName = m_query.value(1).toString();
        key.firstName = m_query.value(2).toString();
        key.team = m_query.value(3).toString();
        key.position = m_query.value(4).toString();
        const QVariant age = m_query.value(5);
        key.age = age.isNull() ? -1 : age.toInt();
        return key;
    }

    // The given field's figure; zero for a missing one.
    double figure(int field) const { return m_query.value(FirstField + field).toDouble(); }

private:
    // The first given field comes after rowid and the five key fields.
    static constexpr int FirstField = 6;

    static QString checkedPath(const QString &path)
    {
        // SQLite would answer for a missing file as for an empty database.
        if (!QFileInfo(path).isFile())
            throw Failure(QStringLiteral("Cannot open file %1").arg(path));
        return path;
    }

    TableConnection m_file;
    PlayerTable m_table;
    QSqlQuery m_query;
};

// Each season contributes at-bats followed by the nine batting stats, and the eight games fields
// come last. That makes 38 fields, read back as columns 6 to 43.
QVector<HitterRecord> readHitters(const QString &path)
{
    QStringList fields;
    for (int season = 0; season < ProjectedSeasons; ++season) {
        fields << atBatFields[season];
        for (const SeasonFields &stat : battingFields)
            fields << stat[season];
    }
    for (const GamesField &games : gamesFields)
        fields << games.field;

    QVector<HitterRecord> records;
    RecordReader reader(path, PlayerTable::Hitters, fields);
    while (reader.next()) {
        // The seasons start empty and the games counts start at zero, ready for the += below.
        HitterRecord record{reader.key(), {}, {}};
        int field = 0;
        for (HittingLine &season : record.seasons) {
            const double atBats = reader.figure(field++);
            for (double &stat : season.stats)
                stat = reader.figure(field++);
            // Walks were read into stats just above: 500 at-bats and 60 walks give 560 plate
            // appearances.
            season.time = atBats + season.stats[Hitting::Walks];
        }
        for (const GamesField &games : gamesFields)
            record.games97[positionIndex(games.position)] += int(reader.figure(field++));
        records << record;
    }
    return records;
}

// Each season contributes innings followed by the six pitching stats, which makes 21 fields.
QVector<PitcherRecord> readPitchers(const QString &path)
{
    QStringList fields;
    for (int season = 0; season < ProjectedSeasons; ++season) {
        fields << inningFields[season];
        for (const SeasonFields &stat : pitchingFields)
            fields << stat[season];
    }

    QVector<PitcherRecord> records;
    RecordReader reader(path, PlayerTable::Pitchers, fields);
    while (reader.next()) {
        PitcherRecord record{reader.key(), {}};
        int field = 0;
        for (PitchingLine &season : record.seasons) {
            // 180.2 stored innings become 542 outs.
            season.time = outsFromInnings(reader.figure(field++));
            for (double &stat : season.stats)
                stat = reader.figure(field++);
        }
        records << record;
    }
    return records;
}

}

// Both files are located through the folder the alias names.
SeasonTableFiles SeasonTableFiles::of(const QString &alias)
{
    return {Database::tablePath(alias, QStringLiteral("BTRMAST.DB")),
            Database::tablePath(alias, QStringLiteral("PITMAST.DB"))};
}

// A braced list evaluates left to right, so the hitters' file is read first; a failure there
// happens before the pitchers' file is opened.
SeasonTables SeasonTables::read(const QString &hitterFile, const QString &pitcherFile)
{
    return {readHitters(hitterFile), readPitchers(pitcherFile)};
}

// quillomet-draft as a user runs it: its usage, its settings, the values of
// the demo season, the tables it reads and the workbook's value sheets.
#include "PlayerTables.h"

#include "platform/db/FolderLock.h"
#include "schema/Teams.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// The result of one run of the tool; status stays -1 with empty texts when the run does not finish
// within a minute.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// A CSV file of values: its header and its rows, as texts. The demo's names
// hold no commas or quotes.
struct ValuesCsv {
    QStringList header;
    QList<QStringList> rows;

    // Reads one cell by its column's name, so a test need not know the column's place; the column
    // must be in the header.
    QString value(int row, const QString &column) const { return rows[row][header.indexOf(column)]; }
    // Converts the dollars text to whole cents, rounding to the nearest, so a value such as 0.29,
    // whose double times 100 is 28.999..., counts as 29 and sums compare exactly.
    qint64 cents(int row) const { return std::llround(value(row, "dollars").toDouble() * 100); }
};

// The header the values CSV must carry, in this order; defaultLeague compares it whole and
// requires each row to have as many fields.
const QStringList columns = {"table", "last", "first", "team",  "positions", "PA",      "AB",     "H",
                             "HR",    "R",    "RBI",   "SB",    "AVG",       "IP",      "W",      "SV",
                             "SO",    "ERA",  "WHIP",  "total", "var",       "dollars", "drafted"};

}

class DraftCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void usage_data();
    void usage();
    void badSettingsEachOnALine();
    void defaultLeague();
    void poolHoldsItsLeagueOnly_data();
    void poolHoldsItsLeagueOnly();
    void leagueFileUnderOptions();
    void userCopyReadOverShipped();
    void missingTableFails();
    void waitsForAnImportUnderWay();
    void workbookHasTheSameDollars();

private:
    // Runs the tool with HOME and XDG_DATA_HOME inside m_home, so a user's own data folder is
    // looked for there and not in the real home.
    Run run(const QStringList &arguments) const;
    // Runs the values command on the demo season with a CSV path added, then reads the file back;
    // any failure stops the whole test run.
    ValuesCsv values(const QStringList &arguments) const;

    // Stands for the user's home in every run and lives as long as the test object, so a user copy
    // written into it must be removed by the test that wrote it.
    QTemporaryDir m_home;
    QString m_demo; // the demo season's Baseball folder
};

Run DraftCommandTest::run(const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home.path());
    environment.insert("XDG_DATA_HOME", m_home.filePath("data"));
    process.setProcessEnvironment(environment);
    // QStringLiteral takes only a string literal, so DRAFT_TOOL must expand to the tool's path as
    // one.
    process.start(QStringLiteral(DRAFT_TOOL), arguments);
    // A run that hangs past 60 seconds yields the default Run, whose status -1 fails any
    // comparison with an expected status.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

ValuesCsv DraftCommandTest::values(const QStringList &arguments) const
{
    const QString path = m_home.filePath("values.csv");
    // Removing the old file first keeps a CSV from an earlier call from passing as this run's
    // output when the tool writes none.
    QFile::remove(path);
    const Run result = run(QStringList{"values", "--data", m_demo, "--csv", path} + arguments);
    if (result.status != 0)
        qFatal("quillomet-draft failed: %s", qPrintable(result.err));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no CSV file written");
    ValuesCsv csv;
    // Splitting at each newline leaves an empty piece after the last CRLF, which is skipped; every
    // other line must end in a carriage return.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (!line.endsWith('\r'))
            qFatal("a CSV line without CRLF");
        // chopped(1) drops the carriage return; the first line read becomes the header and each
        // later one a new row.
        const QStringList fields = QString::fromUtf8(line.chopped(1)).split(',');
        (csv.header.isEmpty() ? csv.header : csv.rows.emplaceBack()) = fields;
    }
    return csv;
}

void DraftCommandTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // QUILLOMET_TEST_SHARE names the shared test folder that holds the Baseball demo season and
    // the workbook.
    m_demo = QDir(qEnvironmentVariable("QUILLOMET_TEST_SHARE")).filePath("Baseball");
}

void DraftCommandTest::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected"); // in the output, or in the errors when the status is not 0
    // Help must list the hitters-share option; --version and -v both print the name,
    // QUILLOMET_VERSION and a newline.
    QTest::newRow("help") << QStringList{"--help"} << 0 << "  --hitters-share S";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "quillomet-draft " QUILLOMET_VERSION "\n";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "quillomet-draft " QUILLOMET_VERSION "\n";
    // Bad usage exits with status 2, as refused settings do.
    QTest::newRow("unknown command") << QStringList{"draft"} << 2 << "unknown command 'draft'";
    QTest::newRow("unknown option") << QStringList{"values", "--tems", "10"} << 2 << "Unknown option 'tems'";
    QTest::newRow("an argument") << QStringList{"values", "AL"} << 2 << "values takes no arguments, only options";
    QTest::newRow("no such folder") << QStringList{"values", "--data", "/nonexistent"} << 2
                                    << "--data /nonexistent: no such folder";
}

void DraftCommandTest::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    // On failure both streams are printed to show what the tool said.
    QVERIFY2((status == 0 ? result.out : result.err).contains(expected), qPrintable(result.out + result.err));
}

void DraftCommandTest::badSettingsEachOnALine()
{
    // Three bad settings at once: every problem is reported rather than only the first, in the
    // tool's own order (pool, teams, share), not the command line's.
    const Run result = run({"values", "--data", m_demo, "--teams", "1", "--pool", "XL", "--hitters-share", "2"});
    QCOMPARE(result.status, 2);
    // Nothing may reach standard output when the settings are refused.
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err,
             QStringLiteral("quillomet-draft: --pool: unknown pool 'XL'; use mixed, AL or NL\n"
                            "quillomet-draft: teams 1: a league needs at least 2 teams and has at most 1000\n"
                            "quillomet-draft: hitters-share 2: outside 0 to 1\n"));
}

void DraftCommandTest::defaultLeague()
{
    const Run printed = run({"values", "--data", m_demo});
    QCOMPARE(printed.status, 0);
    // With the defaults of 12 teams and 23 slots each, 276 players are drafted; each count is 12
    // times a team's slots, as OF 60 = 12 × 5 and P 108 = 12 × 9.
    QVERIFY2(printed.out.contains("276 drafted (C 24, 1B 12, 2B 12, 3B 12, SS 12, CI 12, MI 12, OF 60, UT 12, P 108)"),
             qPrintable(printed.out.right(400)));
    // The pot is 12 × $260 = $3120, of which hitters get 65% ($2028) and pitchers the rest
    // ($1092).
    QVERIFY(printed.out.contains("Hitters $2028, pitchers $1092: $3120 in all."));

    const ValuesCsv csv = values({});
    QCOMPARE(csv.header, columns);
    // Counts taken from the CSV, which must agree with the printed summary.
    qint64 drafted = 0, pitchers = 0, cents = 0;
    for (int row = 0; row < csv.rows.size(); ++row) {
        QCOMPARE(csv.rows[row].size(), columns.size());
        // Dollars must never rise from one row to the next.
        if (row > 0)
            QVERIFY(csv.cents(row) <= csv.cents(row - 1)); // best first
        if (csv.value(row, "drafted") == "1") {
            ++drafted;
            // The comparison adds 1 for a pitcher's row and 0 otherwise.
            pitchers += csv.value(row, "table") == "PITMAST";
            cents += csv.cents(row);
        }
        // A hitter's line or a pitcher's, never both.
        QCOMPARE(csv.value(row, "AVG").isEmpty(), csv.value(row, "table") == "PITMAST");
        QCOMPARE(csv.value(row, "ERA").isEmpty(), csv.value(row, "table") == "BTRMAST");
    }
    QCOMPARE(drafted, 276);
    QCOMPARE(pitchers, 108);
    // The drafted players' dollars add up to the whole pot to the cent; 3120'00 is $3120 written
    // in cents.
    QCOMPARE(cents, 3120'00);
}

void DraftCommandTest::poolHoldsItsLeagueOnly_data()
{
    QTest::addColumn<QString>("pool");
    QTest::addColumn<bool>("american");
    QTest::newRow("AL") << "AL" << true;
    // The pool is given in small letters here, so its name must be read regardless of case.
    QTest::newRow("NL") << "nl" << false;
}

void DraftCommandTest::poolHoldsItsLeagueOnly()
{
    QFETCH(QString, pool);
    QFETCH(bool, american);
    const ValuesCsv csv = values({"--pool", pool});
    // More rows than drafted players, so the undrafted part of the pool is checked too.
    QVERIFY(csv.rows.size() > 276);
    for (int row = 0; row < csv.rows.size(); ++row) {
        // Each row's team must be a known nickname, and its league must match the pool.
        const Team *team = teamByNickname(csv.value(row, "team"));
        QVERIFY(team);
        QVERIFY2((team->league == Team::League::American) == american, qPrintable(team->nickname));
    }
}

void DraftCommandTest::leagueFileUnderOptions()
{
    const QString league = m_home.filePath("office.ini");
    QFile file(league);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file says ten teams and sets no roster, so each team keeps the default 23 slots.
    file.write("# ten teams of the National League, 5x5\nteams = 10\npool = NL\ncategories = 5x5\n");
    file.close();
    // The option overrides the file: eleven teams.
    const ValuesCsv csv = values({"--league", league, "--teams", "11"});
    int drafted = 0;
    for (int row = 0; row < csv.rows.size(); ++row) {
        drafted += csv.value(row, "drafted") == "1";
        // Every row, drafted or not, must come from the National League, as the file's pool says.
        QCOMPARE(teamByNickname(csv.value(row, "team"))->league, Team::League::National);
    }
    // 11 teams × 23 slots = 253 drafted, showing that --teams won over the file's teams = 10.
    QCOMPARE(drafted, 11 * 23);
}

void DraftCommandTest::userCopyReadOverShipped()
{
    // Three pitchers of the user's own over the shipped season, which the program finds beside itself.
    using PlayerTables::PitchingSeason;
    // This path is XDG_DATA_HOME as run() sets it, followed by quillomet/Baseball.
    const QString userFolder = m_home.filePath("data/quillomet/Baseball");
    PlayerTables::write(
            userFolder, {PlayerTables::hitter("ONLY", "ONE", "C", "Mets", 30)},
            {PlayerTables::pitcher("A", "A", "SP", "Mets", 30, {PitchingSeason{100.1, 90, 30, 40, 80, 6, 0}}),
             PlayerTables::pitcher("B", "B", "RP", "Cubs", 30), PlayerTables::pitcher("C", "C", "RP", "Reds", 30)});
    // With the user's hitters table removed, only the pitchers' table is the user's; the error
    // counting 3 pitchers shows that table was read in place of the shipped one.
    QFile::remove(userFolder + "/BTRMAST.DB");
    // No --data is given, so the tool picks its tables itself.
    const Run result = run({"values"});
    // Removed before the checks, since a failing QCOMPARE returns at once and would leave the user
    // copy to spoil later tests.
    QDir(userFolder).removeRecursively();
    QCOMPARE(result.status, 2);
    // The 108 P slots are 12 teams × 9 pitcher slots of the default roster.
    QCOMPARE(result.err, QStringLiteral("quillomet-draft: pool mixed: the pool has 3 pitchers, too few for the 108 P "
                                        "slots (12 teams × 9)\n"));
}

void DraftCommandTest::missingTableFails()
{
    QTemporaryDir empty;
    const Run result = run({"values", "--data", empty.path()});
    // A table that cannot be opened gives status 1, apart from the status 2 of bad usage or
    // settings; the message names BTRMAST.DB, the hitters' table.
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, QStringLiteral("Cannot open file %1\n").arg(QDir(empty.path()).filePath("BTRMAST.DB")));
}

void DraftCommandTest::waitsForAnImportUnderWay()
{
    // The tables are copied to a folder of their own, so the lock is taken there and not on the
    // shared demo season.
    QTemporaryDir folder;
    for (const QString table : {"BTRMAST.DB", "PITMAST.DB"})
        QVERIFY(QFile::copy(QDir(m_demo).filePath(table), folder.filePath(table)));
    // Holding a write lock on the folder stands for an import that is writing it.
    std::optional<FolderLock> import = FolderLock::write(folder.path());
    QProcess tool;
    tool.start(QStringLiteral(DRAFT_TOOL), {"values", "--data", folder.path(), "--csv", folder.filePath("values.csv")});
    // The tool must still be running after a second, waiting on the lock instead of reading or
    // failing.
    QVERIFY(!tool.waitForFinished(1000));
    import.reset();
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
}

void DraftCommandTest::workbookHasTheSameDollars()
{
    const QString workbook = QDir(qEnvironmentVariable("QUILLOMET_TEST_SHARE")).filePath("Draftday.xls");
    QProcess reader;
    // The Python reader prints the workbook's cells as JSON: an object whose sheets array holds
    // each sheet's name and rows.
    reader.start(QStringLiteral(WORKBOOK_TEST_PYTHON), {QStringLiteral(READ_WORKBOOK_SCRIPT), "cells", workbook});
    QVERIFY(reader.waitForFinished(60000));
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    QJsonObject sheets;
    for (const QJsonValue sheet : QJsonDocument::fromJson(reader.readAllStandardOutput())["sheets"].toArray())
        sheets.insert(sheet["name"].toString(), sheet["rows"]);

    const ValuesCsv csv = values({});
    for (const auto &[sheet, table] : {std::pair{"1998 Hitters", "BTRMAST"}, std::pair{"1998 Pitchers", "PITMAST"}}) {
        const QJsonArray rows = sheets[sheet].toArray();
        // Row 3 is the header row, and the column headed "$" holds each player's dollars; indexOf
        // gives -1 when there is none, which the next check refuses along with column 0, where the
        // last name is.
        const int dollars = int(rows[3].toArray().toVariantList().indexOf("$"));
        QVERIFY(dollars > 0);
        // Players start at row 4 and must come in the CSV's order for that table.
        int read = 4;
        for (int row = 0; row < csv.rows.size(); ++row) {
            if (csv.value(row, "table") != table)
                continue;
            const QJsonArray cells = rows[read++].toArray();
            const QString who = csv.value(row, "last") + ' ' + csv.value(row, "first");
            QCOMPARE(cells[0].toString() + ' ' + cells[1].toString(), who);
            QCOMPARE(cells[2].toString(), csv.value(row, "team"));
            // Both sides are rounded to cents, so the workbook's doubles compare exactly with the
            // CSV.
            QCOMPARE(std::llround(cells[dollars].toDouble() * 100), csv.cents(row));
        }
        // Every workbook row after the header must be matched, so the sheet holds no player the
        // CSV lacks.
        QCOMPARE(read, rows.size());
    }
}

QTEST_GUILESS_MAIN(DraftCommandTest)
#include "DraftCommandTest.moc"

// quillomet-tables databank: the hand-written databank of a dozen players
// converted row by row, the lineup cards and lists that follow from it, and
// each thing the conversion refuses with the tables left as they were.
#include "SeasonFiles.h"

#include "draft/LeagueValues.h"
#include "platform/db/Database.h"
#include "platform/db/FolderLock.h"
#include "platform/db/TableConnection.h"
#include "schema/TableSchema.h"
#include "tools/tables/CsvValues.h"
#include "tools/tables/DatabankImport.h"
#include "tools/tables/NameCheck.h"
#include "tools/tables/ValueRules.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace SeasonFiles;

namespace {

// A table's rows as the export writes their values, by field name.
using Row = QMap<QString, QString>;

// Reads every row of the file's table through a read-only connection. Each value is rendered by
// CsvValues::append, as the export writes it, and a null becomes "(null)" so it stays apart from
// an empty text.
QList<Row> rowsOf(const QString &path)
{
    TableConnection table(path, TableConnection::Mode::ReadOnly);
    QSqlQuery query = table.prepare("SELECT * FROM " + table.table());
    table.exec(query);
    QList<Row> rows;
    while (query.next()) {
        Row row;
        for (int i = 0; i < query.record().count(); ++i) {
            QByteArray text;
            CsvValues::append(text, query.value(i));
            row.insert(query.record().fieldName(i), query.value(i).isNull() ? "(null)" : QString::fromUtf8(text));
        }
        rows << row;
    }
    // The query is finished while its connection is still open.
    query.finish();
    return rows;
}

// Gives the first row whose field equals the value, or an empty Row, in which every lookup yields
// an empty string.
Row rowWhere(const QString &path, const QString &field, const QString &value)
{
    for (const Row &row : rowsOf(path))
        if (row.value(field) == value)
            return row;
    return {};
}

// What one player's row holds: his person fields, then each season's line
// and the four-year line as the export writes them, blank-separated, in
// the order of the statistics (a season's line begins with its club).
struct ExpectedPlayer {
    // Values of the table's first fields, in field order.
    QStringList person;
    // One line per season, blank-separated; an empty string leaves that season's fields null.
    std::array<QString, TableSchema::SeasonCount> seasons;
    QString fourYear;
    QString spots;   // hitters: the games at each spot of 1997
};

// Builds the whole row a player should have: it starts with every field of the table null, so any
// field the player does not give must come out null in the converted row.
Row expectedRow(const QString &tableName, const ExpectedPlayer &player)
{
    const TableDefinition &table = *TableSchema::find(tableName);
    const bool hitters = tableName == "BTRMAST";
    Row row;
    for (const FieldDefinition &field : table.fields)
        row.insert(field.name, "(null)");
    // Person values fill the table's first fields in order: last name, first name, position, age,
    // bats or throws, club.
    for (int field = 0; field < player.person.size(); ++field)
        row.insert(table.fields[field].name, player.person[field]);
    // Each value goes to statistic firstStatistic + i of that season; a season line begins at
    // statistic 0, its club.
    const auto fill = [&](int season, const QString &line, int firstStatistic) {
        const QStringList values = line.split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < values.size(); ++i) {
            const int statistic = firstStatistic + i;
            row.insert(hitters ? TableSchema::battingField(BattingStat(statistic), season)
                               : TableSchema::pitchingField(PitchingStat(statistic), season),
                       values[i]);
        }
    };
    for (int season = 0; season < TableSchema::SeasonCount; ++season)
        fill(season, player.seasons[season], 0);
    // The four-year line has no club, so it starts at statistic 1; "525 0.285 ..." puts 525 in the
    // four-year line's statistic 1.
    fill(TableSchema::FourYearLine, player.fourYear, 1);   // the line has no club
    // The spots fill the last fields of the table, so nine spots go into its last nine fields;
    // pitchers give none.
    const QStringList spots = player.spots.split(' ', Qt::SkipEmptyParts);
    for (int spot = 0; spot < spots.size(); ++spot)
        row.insert(table.fields[table.fields.size() - spots.size() + spot].name, spots[spot]);
    return row;
}

// A databank folder of five seasons of invented players, enough to fill
// the standard league, made by the benchmark's generator.
void writeSyntheticDatabank(const QString &folder)
{
    // The interpreter and script come from the build as TABLES_TEST_PYTHON and
    // SYNTHETIC_DATABANK_SCRIPT; the seasons asked for are 1994 to 1998.
    QProcess generator;
    generator.start(QStringLiteral(TABLES_TEST_PYTHON),
                    {QStringLiteral(SYNTHETIC_DATABANK_SCRIPT), folder, "--first-year", "1994", "--last-year", "1998"});
    // A generator that takes more than a minute or exits other than cleanly fails the test,
    // showing its error text.
    QVERIFY2(generator.waitForFinished(60'000), qPrintable(generator.errorString()));
    QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
             generator.readAllStandardError().constData());
}

// A databank file's lines split at their commas, the header first (the
// generator writes no quoted field).
QList<QByteArrayList> csvLines(const QString &path)
{
    QList<QByteArrayList> lines;
    // Empty lines, such as the one after the final newline, are skipped.
    for (const QByteArray &line : read(path).split('\n'))
        if (!line.isEmpty())
            lines << line.split(',');
    return lines;
}

// The id of the one person People.csv names as the key does; empty when
// there is none or more than one.
QByteArray databankId(const QString &folder, const PlayerKey &key)
{
    const QList<QByteArrayList> people = csvLines(folder + "/People.csv");
    const QByteArrayList &header = people.first();
    // Columns are found by their header names, so their order in the file does not matter.
    const qsizetype id = header.indexOf("playerID"), first = header.indexOf("nameFirst");
    const qsizetype last = header.indexOf("nameLast");
    QByteArrayList found;
    for (const QByteArrayList &fields : people.mid(1))
        if (QString::fromUtf8(fields[first]) == key.firstName && QString::fromUtf8(fields[last]) == key.lastName)
            found << fields[id];
    return found.size() == 1 ? found.first() : QByteArray();
}

// The best hitter of the values on the tables converted from the folder
// also pitches every season its best pitcher pitched: a two-way player
// worth much as both. Gives his name.
QString makeTheBestHitterTwoWay(const QString &folder, const QString &tables)
{
    // Values in the standard league, computed from the tables already converted from this folder.
    const LeagueValues values =
        LeagueValues::of(SeasonTables::read(tables + "/BTRMAST.DB", tables + "/PITMAST.DB"), LeagueSettings());
    // Gives the key of the first player in value order who is a pitcher, or a hitter, as asked; an
    // empty PlayerKey when there is none.
    const auto best = [&](bool pitcher) {
        for (const int index : values.bestFirst())
            if (values.players[index].key.isPitcher() == pitcher)
                return values.players[index].key;
        return PlayerKey();
    };
    const PlayerKey hitter = best(false);
    const QByteArray hitterId = databankId(folder, hitter), pitcherId = databankId(folder, best(true));
    if (hitterId.isEmpty() || pitcherId.isEmpty())
        return QString();
    // Every Pitching.csv line of the best pitcher is appended again under the hitter's id, so the
    // hitter gains the same seasons while the pitcher keeps his own.
    QByteArray pitching = read(folder + "/Pitching.csv");
    const QList<QByteArrayList> lines = csvLines(folder + "/Pitching.csv");
    const qsizetype id = lines.first().indexOf("playerID");
    for (QByteArrayList fields : lines.mid(1))
        if (fields[id] == pitcherId) {
            fields[id] = hitterId;
            pitching += fields.join(',') + '\n';
        }
    write(folder + "/Pitching.csv", pitching);
    // The name as "Last, First", the form topList uses.
    return hitter.lastName + ", " + hitter.firstName;
}

// TOP98's rows as "rank last, first position club".
QStringList topList(const QString &path)
{
    QStringList top;
    for (const Row &row : rowsOf(path))
        top << row["Rank"] + ' ' + row["Last Name"] + ", " + row["First Name"] + ' ' + row["Position"] + ' ' +
                   row["Team"];
    return top;
}

}

// Lets ExpectedPlayer be a column of test data.
Q_DECLARE_METATYPE(ExpectedPlayer)

// The copy of the demo season in `work` is what the databank is converted into.
class DatabankTest : public QObject, ScratchSeason {
    Q_OBJECT

    QString source;   // a copy of the databank fixture

    // Converts the current source into work and returns the problems it reports, an empty list on
    // success; the lists are rebuilt only when asked.
    QStringList convert(bool lists = false)
    {
        DatabankSettings settings;
        settings.source = source;
        settings.import.folder = work;
        settings.import.banners = installedBanners(installFolder());
        // Every table file the import asks for resolves inside work.
        settings.tableInUse = [this](const QString &fileName) { return QDir(work).filePath(fileName); };
        settings.rebuildLists = lists;
        return DatabankImport(settings).run();
    }

    QString sourceFile(const QString &name) const { return QDir(source).filePath(name); }

    // A line of a fixture file replaced.
    void replaceInSource(const QString &file, const QByteArray &from, const QByteArray &to)
    {
        // A 'from' missing from the fixture fails the test, so an edited fixture cannot leave a
        // case untouched without notice; every occurrence is replaced.
        const QByteArray before = read(sourceFile(file));
        QVERIFY2(before.contains(from), from.constData());
        write(sourceFile(file), QByteArray(before).replace(from, to));
    }

private slots:
    void init()
    {
        // Each test gets a fresh scratch season and its own copy of the databank, so a test may
        // change the copy without affecting the next.
        makeScratch();
        source = path("databank");
        copyFolder(fixturePath("databank"), source);
    }

    void cleanup() { scratch.reset(); }

    // Each player of 1997 as the tables hold him: summed over his clubs, his
    // 1998 club or "Free Agent", the seasons he played, and the four-year line.
    void theFixtureConvertsFieldByField_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<ExpectedPlayer>("player");
        // His two clubs' seasons: at-bats 500 and 550 give the four-year 525, and hits 145 and 154
        // over 1050 at-bats give .285.
        QTest::newRow("traded in 1997: summed, with the club of most games")
            << "BTRMAST"
            << ExpectedPlayer{
                   {"Trader", "Tom", "OF", "27", "S", "Padres"},
                   {"Padres 500 0.29 20 72 10 70 145 30 3 45 3", "Yankees 550 0.28 22 85 12 80 154 28 4 50 5"},
                   "525 0.285 21 79 11 75 150 29 4 48 4",
                   "0 48 85 0 0 0 0 0 0"};
        // The empty second season is left out of the four-year line: at-bats (300 + 380 + 310) / 3
        // = 330, and hits 276 over 990 at-bats give .279, where the mean of the three averages
        // would give .278.
        QTest::newRow("no club for 1998; no 1996 season")
            << "BTRMAST"
            << ExpectedPlayer{{"Freeman", "Frank", "1B", "36", "R", "Free Agent"},
                              {"Cubs 300 0.27 12 45 0 40 81 15 0 40 1", "", "Cubs 380 0.289 15 60 1 50 110 20 1 45 0",
                               "Cubs 310 0.274 10 40 2 35 85 18 0 30 2"},
                              "330 0.279 12 48 1 42 92 18 0 38 1",
                              "0 0 0 0 0 0 95 0 0"};
        QTest::newRow("a rookie of 1997, A's") << "BTRMAST"
                                               << ExpectedPlayer{{"Rookie", "Roy", "SS", "21", "R", "A's"},
                                                                 {"A's 60 0.25 1 6 2 8 15 3 1 5 1"},
                                                                 "60 0.25 1 6 2 8 15 3 1 5 1",
                                                                 "0 0 0 18 2 0 0 0 0"};
        QTest::newRow("a catcher who played first base; born on opening day")
            << "BTRMAST"
            << ExpectedPlayer{{"Catcher", "Carl", "C", "30", "R", "Yankees"},
                              {"Yankees 420 0.269 18 70 1 50 113 22 0 40 0"},
                              "420 0.269 18 70 1 50 113 22 0 40 0",
                              "0 0 0 0 0 0 40 90 0"};
        // At-bats 150 and 100 give 125, and hits 72 over 250 give .288; he appears again in the
        // pitcher table below.
        QTest::newRow("a two-way player's bat; California's Angels of 1996")
            << "BTRMAST"
            << ExpectedPlayer{{"Twoway", "Ted", "OF", "25", "L", "Angels"},
                              {"Angels 150 0.28 5 20 4 20 42 8 1 12 2", "Angels 100 0.3 3 12 1 12 30 5 0 8 1"},
                              "125 0.288 4 16 3 16 36 7 1 10 2",
                              "0 30 0 0 0 0 0 0 10"};
        QTest::newRow("an apostrophe; no birthday known")
            << "BTRMAST"
            << ExpectedPlayer{{"O'Dallan", "Oscar", "2B", "26", "R", "Cubs"},
                              {"Cubs 520 0.3 10 60 20 75 156 30 5 50 8"},
                              "520 0.3 10 60 20 75 156 30 5 50 8",
                              "0 0 0 2 138 0 0 0 0"};
        QTest::newRow("a designated hitter") << "BTRMAST"
                                             << ExpectedPlayer{{"Designer", "Dave", "DH", "32", "L", "Yankees"},
                                                               {"Yankees 450 0.28 25 90 0 60 126 25 1 70 0"},
                                                               "450 0.28 25 90 0 60 126 25 1 70 0",
                                                               "0 0 0 0 0 0 0 0 120"};
        // Innings in thirds: 232.2 stands for 232 and two thirds, and the four seasons average to
        // 189 innings.
        QTest::newRow("innings in thirds, four seasons")
            << "PITMAST"
            << ExpectedPlayer{{"Thirds", "Theo", "SP", "31", "R", "Yankees"},
                              {"Yankees 3.09 18 8 210 0 1.12 232.2 200 60 80 88",
                               "Yankees 3.7 15 10 180 0 1.26 206.2 190 70 85 95",
                               "Yankees 3.78 12 9 140 0 1.26 166.2 160 50 70 75",
                               "Yankees 3.59 10 7 120 0 1.23 150.1 140 45 60 66"},
                              "3.51 14 9 163 0 1.21 189 173 56 74 81"};
        QTest::newRow("a two-way player's arm: a reliever by his starts")
            << "PITMAST"
            << ExpectedPlayer{{"Twoway", "Ted", "RP", "25", "L", "Angels"},
                              {"Angels 3.73 3 2 45 1 1.24 60.1 55 20 25 28"},
                              "3.73 3 2 45 1 1.24 60.1 55 20 25 28"};
        QTest::newRow("an accent written with a combining character")
            << "PITMAST"
            << ExpectedPlayer{{"Peñalosa", "Pedro", "RP", "29", "R", "Padres"},
                              {"Padres 2.43 4 3 80 38 1.05 66.2 50 20 18 20"},
                              "2.43 4 3 80 38 1.05 66.2 50 20 18 20"};
        QTest::newRow("a pitcher who batted: in the pitcher table only")
            << "PITMAST"
            << ExpectedPlayer{{"Batter", "Bart", "SP", "28", "R", "Padres"},
                              {"Cubs 4 11 11 130 0 1.31 180 180 55 80 85"},
                              "4 11 11 130 0 1.31 180 180 55 80 85"};
        // With no out recorded, ERA and WHIP are null, and so is his age, as his birth year is
        // unknown.
        QTest::newRow("no out: no ERA, no WHIP; no birth year")
            << "PITMAST"
            << ExpectedPlayer{{"Zero", "Zeb", "RP", "(null)", "R", "Free Agent"},
                              {"A's (null) 0 0 0 0 (null) 0 3 1 3 3"},
                              "(null) 0 0 0 0 (null) 0 3 1 3 3"};
    }

    // The conversion must report nothing; the row is found by the table's first field, the last
    // name, and every expected field is compared, the nulls included.
    void theFixtureConvertsFieldByField()
    {
        QFETCH(QString, table);
        QFETCH(ExpectedPlayer, player);
        QCOMPARE(convert(), QStringList());
        const QString path = QDir(work).filePath(table + ".DB");
        const Row actual = rowWhere(path, TableSchema::find(table)->fields.first().name, player.person.first());
        const Row expected = expectedRow(table, player);
        for (auto field = expected.begin(); field != expected.end(); ++field)
            QVERIFY2(
                actual.value(field.key()) == field.value(),
                qPrintable(QString("%1: %2, expected %3").arg(field.key(), actual.value(field.key()), field.value())));
    }

    // Seven hitters and five pitchers: nobody of 1996 or 1998 only, nobody twice.
    void onlyThePlayersOf1997()
    {
        QCOMPARE(convert(), QStringList());
        QStringList hitters, pitchers;
        for (const Row &row : rowsOf(work + "/BTRMAST.DB"))
            hitters << row["LST_NM_97"];
        for (const Row &row : rowsOf(work + "/PITMAST.DB"))
            pitchers << row["LAST_NM_97"];
        // In this order, as the converted tables list them.
        QCOMPARE(hitters, (QStringList{"Catcher", "Designer", "Freeman", "O'Dallan", "Rookie", "Trader", "Twoway"}));
        QCOMPARE(pitchers, (QStringList{"Batter", "Peñalosa", "Thirds", "Twoway", "Zero"}));
        QCOMPARE(pitchers[1].size(), 8);   // the tilde composed with its n
    }

    // Each club's card is made of its 1998 players; the outlooks and the
    // division finishes stay.
    void theLineupCardsFollowTheNewSeason()
    {
        // The demo cards before the conversion, to compare with the cards after it.
        const QList<Row> demo = rowsOf(work + "/TEAMPLAT.DB");
        QCOMPARE(convert(), QStringList());
        const QList<Row> teams = rowsOf(work + "/TEAMPLAT.DB");
        // One card per club, thirty in all.
        QCOMPARE(teams.size(), 30);
        for (const Row &team : teams) {
            const auto kept = std::find_if(demo.begin(), demo.end(),
                                           [&](const Row &r) { return r["Team"] == team["Team"]; });
            QVERIFY(kept != demo.end());
            for (const char *field : {"Hitting", "Pitching", "Division Rank"})
                QCOMPARE(team[field], (*kept)[field]);
        }
        // Renders a club's card as lines: "slot name position" for each filled batting slot, "name
        // role" for each filled starter, and the closer last.
        const auto lineup = [&](const QString &key) {
            const Row team = rowWhere(work + "/TEAMPLAT.DB", "Team", key);
            QStringList card;
            const QStringList battingSlots = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
            for (int slot = 0; slot < 9; ++slot)
                if (team[battingSlots[slot]] != "(null)")
                    card << QString("%1 %2 %3")
                                .arg(slot + 1)
                                .arg(team[battingSlots[slot]], team["POS" + QString::number(slot + 1)]);
            for (int slot = 1; slot <= 5; ++slot)
                if (team["SP" + QString::number(slot)] != "(null)")
                    card << team["SP" + QString::number(slot)] + ' ' + team["Starter" + QString::number(slot)];
            if (team["Closer"] != "(null)")
                card << "closer " + team["Closer"] + ' ' + team["Closer1"];
            return card;
        };
        // The catcher who also played first base catches; the best average bats second.
        QCOMPARE(lineup("NEW YORK(A)"), (QStringList{"1 C. Catcher C", "2 D. Designer DH", "T. Thirds RHP"}));
        // Without the DH the first starter bats ninth; the reliever with the saves closes.
        QCOMPARE(lineup("SAN DIEGO"),
                 (QStringList{"1 T. Trader RF", "9 B. Batter P", "B. Batter RHP", "closer P. Peñalosa RH"}));
        QCOMPARE(lineup("ANAHEIM"), (QStringList{"1 T. Twoway LF", "closer T. Twoway LH"}));
        // No 1998 player of the fixture plays for this club, so its card is left empty.
        QCOMPARE(lineup("BOSTON"), QStringList());
    }

    // The lists stay as they are unless asked for; then they hold the new
    // season's players, and check has no name to warn about.
    void theListsFollowOnlyWhenAsked()
    {
        const QStringList lists = {"TOP98.DB",    "PROSPECT.DB", "PITPROS.DB",
                                   "BREAKOUT.DB", "BREAKPIT.DB", "BIGMOVES.DB"};
        // Snapshot of the files in work before the conversion.
        const auto before = contents(work);
        // The checker is made once; each call of warnings() reflects the tables as they are at
        // that moment.
        const NameCheck names([this](const QString &fileName) { return QDir(work).filePath(fileName); });
        QCOMPARE(names.warnings(), QStringList());

        QCOMPARE(convert(), QStringList());
        // Without the rebuild, each list file is unchanged byte for byte.
        for (const QString &list : lists)
            QVERIFY2(read(work + '/' + list) == before[list], qPrintable(list));
        const QStringList warnings = names.warnings();
        // The old lists now name players the new tables lack, but the rebuilt cards give no
        // warning.
        QVERIFY(!warnings.isEmpty());
        QVERIFY(warnings.filter("TEAMPLAT.DB").isEmpty());
        QVERIFY2(warnings.first().startsWith("warning: " + work + "/TOP98.DB: row 1: '") &&
                     warnings.first().endsWith("' is no player of BTRMAST or PITMAST"),
                 qPrintable(warnings.first()));

        // With the rebuild, the lists name only players of the new tables, so the check finds
        // nothing.
        QCOMPARE(convert(true), QStringList());
        QCOMPARE(names.warnings(), QStringList());
        QStringList top;
        for (const Row &row : rowsOf(work + "/TOP98.DB"))
            top << row["Rank"] + ' ' + row["Last Name"] + ' ' + row["Position"] + ' ' + row["Team"];
        // Every player with a 1998 club, once; the free agents left out.
        QCOMPARE(top.size(), 9);
        QVERIFY(top.filter("Free Agent").isEmpty());
        QCOMPARE(top.filter("Twoway").size(), 1);
        QVERIFY2(top.first().startsWith("1 "), qPrintable(top.first()));
        // The rookie of the fixture is listed as a prospect at level MLB.
        QCOMPARE(rowWhere(work + "/PROSPECT.DB", "Last Name", "Rookie")["Level"], "MLB");
        QCOMPARE(rowsOf(work + "/BIGMOVES.DB").size(), 1);
        // The one move is the player whose 1997 club differs from his 1998 club.
        QCOMPARE(rowsOf(work + "/BIGMOVES.DB").first()["Move"], "Bart Batter goes from the Cubs to the Padres.");
    }

    // On a season that fills the standard league, TOP98 is the first 98
    // players of quillomet-draft's values on the new tables, each once: a
    // two-way player as what he is worth more as.
    void theTopListFollowsTheDraftValues()
    {
        // source now names the synthetic folder, so later conversions read it.
        writeSyntheticDatabank(source = scratch->filePath("synthetic"));
        QCOMPARE(convert(), QStringList());
        // Picks the hitter from the first conversion, then edits the source; the command below
        // converts the edited source again and rebuilds the lists.
        const QString twoWay = makeTheBestHitterTwoWay(source, work);
        QVERIFY(!twoWay.isEmpty());
        // A home folder of its own keeps the tool away from any settings of the user running the
        // tests.
        const ToolRun run = runTool({"databank", "--data", work, "--lists", source}, scratch->filePath("home"));
        QCOMPARE(run.err, QString());
        QVERIFY2(run.out.endsWith("\nThe lists rank the players by their draft values in the standard league "
                                  "(12 teams, $260, mixed, 4x4).\n"),
                 qPrintable(run.out));

        const LeagueValues values =
            LeagueValues::of(SeasonTables::read(work + "/BTRMAST.DB", work + "/PITMAST.DB"), LeagueSettings());
        QSet<QString> listed;
        QStringList expected;
        // Counts the value entries of the two-way player among those read before the list fills.
        int twoWayValues = 0;
        for (const int index : values.bestFirst()) {
            const PlayerKey &key = values.players[index].key;
            const QString name = key.lastName + ", " + key.firstName;
            twoWayValues += name == twoWay;
            const QString person = QStringLiteral("%1 %2 %3").arg(name).arg(key.age).arg(key.team);
            // A person is known by name, age and club, so his second value, as hitter or as
            // pitcher, is passed over and does not take a place.
            if (listed.contains(person))
                continue;
            listed << person;
            expected << QStringLiteral("%1 %2 %3 %4").arg(expected.size() + 1).arg(name, key.position, key.team);
            if (expected.size() == 98)
                break;
        }
        QCOMPARE(twoWayValues, 2);   // both his values rank among the first 98 players
        QCOMPARE(topList(work + "/TOP98.DB"), expected);
        QCOMPARE(expected.filter(' ' + twoWay + ' ').size(), 1);
    }

    // A lineup name is a player's last name, alone or after his first name
    // or its initial, in any letter case and composition.
    void checkFindsLineupNamesInEveryForm()
    {
        // Converted with the lists, so only the names written below can draw warnings.
        QCOMPARE(convert(true), QStringList());
        TableConnection teams(work + "/TEAMPLAT.DB", TableConnection::Mode::ReadWrite);
        // Six forms of names for BOSTON; Four writes the tilde as a combining character after N.
        teams.run("UPDATE TEAMPLAT SET One = 'c. CATCHER', Two = 'Carl Catcher', Three = 'catcher', "
                  "Four = 'P. PEN\u0303ALOSA', Five = 'C. Catchers', Six = 'Dave Catcher' WHERE Team = 'BOSTON'");
        const QStringList warnings = NameCheck([this](const QString &fileName) {
                                         return QDir(work).filePath(fileName);
                                     }).warnings();
        // Only two are refused: "Catchers" is no player's last name, and "Dave Catcher" has a
        // first name that is not his.
        QCOMPARE(warnings, (QStringList{"warning: " + work +
                                            "/TEAMPLAT.DB: BOSTON: Five: 'C. Catchers' is no player "
                                            "of BTRMAST or PITMAST",
                                        "warning: " + work +
                                            "/TEAMPLAT.DB: BOSTON: Six: 'Dave Catcher' is no player "
                                            "of BTRMAST or PITMAST"}));
    }

    // A databank that gives the outfield by Fielding.csv and its split.
    void fieldingInsteadOfAppearances()
    {
        // Without Appearances.csv the positions come from Fielding.csv, with the outfield split
        // into LF, CF and RF by FieldingOFsplit.csv.
        QFile::remove(sourceFile("Appearances.csv"));
        write(sourceFile("Fielding.csv"), "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP\n"
                                          "tradeto01,1997,1,NYA,AL,OF,45,44,1100,80,2,1,0\n"
                                          "tradeto01,1997,2,SDN,NL,OF,88,85,2200,150,6,3,1\n"
                                          "catchca01,1997,1,NYA,AL,C,90,85,2250,600,50,5,6\n"
                                          "catchca01,1997,1,NYA,AL,1B,40,35,900,300,20,2,30\n"
                                          "thirdth01,1997,1,NYA,AL,P,33,33,698,20,30,1,2\n");
        write(sourceFile("FieldingOFsplit.csv"), "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts\n"
                                                 "tradeto01,1997,1,NYA,AL,LF,45,44,1100\n"
                                                 "tradeto01,1997,2,SDN,NL,LF,3,2,60\n"
                                                 "tradeto01,1997,2,SDN,NL,RF,85,83,2140\n");
        // The conversion must still report nothing.
        QCOMPARE(convert(), QStringList());
        const QString hitters = work + "/BTRMAST.DB";
        const auto spots = [&](const QString &last) {
            const Row row = rowWhere(hitters, "LST_NM_97", last);
            return QStringList{row["POS_97"], row["LF_97"], row["RF_97"], row["CT_97"], row["B1_97"], row["DH_97"]};
        };
        // Left-field games add up across his clubs: 45 plus 3 gives 48; right field is 85 from his
        // second stint.
        QCOMPARE(spots("Trader"), (QStringList{"OF", "48", "85", "0", "0", "0"}));
        // A catcher's 90 games at C land in CT_97, and his 40 at first base in B1_97.
        QCOMPARE(spots("Catcher"), (QStringList{"C", "0", "0", "90", "40", "0"}));
        // No fielding at all: a designated hitter, his games there not known.
        QCOMPARE(spots("Designer"), (QStringList{"DH", "0", "0", "0", "0", "0"}));
    }

    // Whatever is wrong, one message says it and every table stays as it was.
    void refusals_data()
    {
        QTest::addColumn<QString>("file");      // of the databank, changed
        QTest::addColumn<QByteArray>("from");   // what is replaced; empty: the file removed
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("expected");   // the first message, @ for the databank's folder
        QTest::addColumn<int>("messages");

        QTest::newRow("a file missing") << "Teams.csv" << QByteArray() << QByteArray()
                                        << "@: no Teams.csv: the databank's People.csv, Batting.csv, Pitching.csv, "
                                           "Teams.csv and Appearances.csv (or Fielding.csv with FieldingOFsplit.csv) "
                                           "are needed"
                                        << 1;
        QTest::newRow("no positions at all") << "Appearances.csv" << QByteArray() << QByteArray()
                                             << "@: no Appearances.csv (or Fielding.csv), FieldingOFsplit.csv: the "
                                                "databank's People.csv, Batting.csv, Pitching.csv, Teams.csv and "
                                                "Appearances.csv (or Fielding.csv with FieldingOFsplit.csv) are needed"
                                             << 1;
        QTest::newRow("a file of another layout")
            << "Batting.csv" << QByteArray("playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,")
            << QByteArray("playerID,yearID,stint,teamID,lgID,G,PA,R,H,2B,3B,HR,")
            << "@/Batting.csv:1: not the databank's Batting.csv: its header has no column AB (the columns read are "
               "playerID, yearID, stint, teamID, G, AB, R, H, 2B, 3B, HR, RBI, SB, CS, BB)"
            << 1;
        QTest::newRow("a season absent") << "Pitching.csv" << QByteArray("thirdth01,1995,")
                                         << QByteArray("thirdth01,1993,")
                                         << "@/Pitching.csv: no line of 1995: the cards show the seasons 1994 to 1997, "
                                            "and the players' clubs come from 1998"
                                         << 1;
        QTest::newRow("the clubs of 1998 absent")
            << "Teams.csv" << QByteArray(",1998,") << QByteArray(",1988,")
            << "@/Teams.csv: no line of 1998: the cards show the seasons 1994 to 1997, and the players' clubs come "
               "from 1998"
            << 1;
        QTest::newRow("a player missing from People.csv")
            << "People.csv" << QByteArray("rookiro01,") << QByteArray("rookier01,")
            << "@/Batting.csv:11: playerID: 'rookiro01' is not in People.csv: the cards need his name" << 1;
        QTest::newRow("a club missing from Teams.csv")
            << "Teams.csv" << QByteArray("OAK,1997,AL,OAK,W,4,162,65,97,Oakland Athletics,Oakland Coliseum\n")
            << QByteArray() << "@/Batting.csv:11: teamID: 'OAK' of 1997 is not in Teams.csv" << 1;
        QTest::newRow("a club whose banner is not shipped")
            << "Teams.csv" << QByteArray("Oakland Athletics,Oakland Coliseum\nSDN,1997")
            << QByteArray("Oakland Oaks,Oakland Coliseum\nSDN,1997")
            << "@/Teams.csv:13: name: 'Oakland Oaks' is none of the thirty clubs whose banners the cards show" << 1;
        QTest::newRow("a count below 0") << "Batting.csv" << QByteArray("rookiro01,1997,1,OAK,AL,20,60,")
                                         << QByteArray("rookiro01,1997,1,OAK,AL,20,-60,")
                                         << "@/Batting.csv:11: AB: '-60' is not a count: a whole number, 0 or more"
                                         << 1;
        QTest::newRow("a name too long for the cards: the import's refusal, told where")
            << "People.csv" << QByteArray(",Roy,Rookie,") << QByteArray(",Roy,Rookie-Youngblood,")
            << "@/People.csv:4: rookiro01 (BTRMAST): LST_NM_97: 'Rookie-Youngblood' has 17 characters; the field "
               "holds 15"
            << 2;   // and the lineup card that would name him
    }

    void refusals()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, expected);
        QFETCH(int, messages);
        // An empty 'from' removes the file; otherwise the text is replaced in the copy of the
        // fixture.
        if (from.isEmpty())
            QVERIFY(QFile::remove(sourceFile(file)));
        else
            replaceInSource(file, from, to);
        // Snapshot of every table file, compared after the refusal to show that nothing was
        // written.
        const auto before = contents(work);
        const QStringList problems = convert();
        QCOMPARE(problems.size(), messages);
        // Only the first message is compared; @ stands for the databank's folder.
        QCOMPARE(problems.first(), QString(expected).replace("@", source));
        QVERIFY(contents(work) == before);
    }

    // As an import: refused while a program has the tables open, nothing changed.
    void refusedWhileAProgramHasTheTablesOpen()
    {
        // Holding a read lock on the folder for the whole test, as an open program does.
        const FolderLock program = FolderLock::read(work);
        const auto before = contents(work);
        // This refusal is thrown as FolderInUse, not returned among the problems.
        QVERIFY_THROWS_EXCEPTION(FolderInUse, convert());
        QVERIFY(contents(work) == before);
    }

    void theCommandLine()
    {
        // A conversion without --lists through the tool itself; the counts are the fixture's seven
        // hitters and five pitchers.
        const ToolRun run = runTool({"databank", "--data", work, source}, scratch->filePath("home"));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, "Converted 7 hitters and 5 pitchers of 1997 from " + source +
                              "\nImported BTRMAST, PITMAST, "
                              "TEAMPLAT into " +
                              work + "\n");
        QCOMPARE(run.status, 0);
        // Too few players for the standard league: the lists say what ranked them instead.
        QVERIFY(runTool({"databank", "--data", work, "--lists", source}, scratch->filePath("home"))
                    .out.endsWith("\nThe lists rank the players by the four-year line, as the season is too small "
                                  "for the standard league: pool mixed: the pool has 6 hitters, too few for the 168 "
                                  "hitter slots (12 teams × 14).\n"));

        // A source folder that does not exist: exit status 1 and both lines on stderr.
        const ToolRun refused = runTool({"databank", "--data", work, scratch->filePath("nowhere")},
                                        scratch->filePath("home"));
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err, scratch->filePath("nowhere") +
                                  ": no such folder\nNothing was imported: every table is as "
                                  "it was.\n");
        // --lists with any command but databank is a usage error.
        QCOMPARE(runTool({"check", "--lists"}, scratch->filePath("home")).err,
                 "quillomet-tables: only databank takes --lists\nTry 'quillomet-tables --help'.\n");
        // databank with no source folder exits with status 2.
        QCOMPARE(runTool({"databank"}, scratch->filePath("home")).status, 2);
    }
};

QTEST_GUILESS_MAIN(DatabankTest)
#include "DatabankTest.moc"

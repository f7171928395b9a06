/*
 * Checks TTable as a cursor over one table file: record order, the filter, the nearest-key search,
 * field lookup and display text, edits with Post and Cancel, and the failures Open reports. Each
 * test starts from a fresh TestInstall that holds the hitters table. Most tests open that table
 * through HitterTable::open, whose filter is driven by the member code. Tests assign code after
 * opening and then call SetFiltered(true), so what is accepted depends on code's value at that
 * call. The edit tests open a writable TEAMS.DB through teams() and read the stored rows back with
 * install->query.
 */
#include "HitterTable.h"
#include "TestSupport.h"

#include "platform/Failure.h"
#include "platform/db/TTable.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using HitterTable::fullName;
using HitterTable::lastName;

// The cursor over one table file: order, filter, key search, values, edits
// and the failures of opening.
class TTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;
    // Holds the position the hitters filter accepts; changing it alone does nothing until
    // SetFiltered(true) is called again.
    QString code;

    // With declareMatch set, the filter's match is also declared to the table; the data rows run
    // each case both ways.
    std::unique_ptr<TTable> hitters(bool declareMatch = false) { return HitterTable::open(code, declareMatch); }

    // A writable table of teams, in the order of its key.
    std::unique_ptr<TTable> teams(TTable::FilterRecord filter = nullptr)
    {
        auto table = std::make_unique<TTable>();
        // The filter is stored before Open but acts only once SetFiltered(true) is called, as
        // insertOnEmptyViewAddsOnlyTheSetFields does; a null filter leaves the table unfiltered.
        table->OnFilterRecord = std::move(filter);
        // readOnly false is what lets Edit start here, unlike the hitters table. Ordering by Team
        // puts BOSTON first in the edit tests.
        table->Open({.databaseName = "Baseball", .tableName = "TEAMS.DB", .indexFieldNames = "Team", .readOnly = false});
        return table;
    }

private slots:
    void init()
    {
        // A new install for each test, so edits and damaged files from one test never reach the
        // next.
        install = std::make_unique<TestInstall>();
        HitterTable::create(*install);
    }
    void cleanup() { install.reset(); }

    void opensOnFirstRecordInIndexOrderUnfiltered()
    {
        auto table = hitters();
        // Index order puts ABBOTT first; right after Open the cursor is on that record, with Bof
        // true and no filter in force.
        QCOMPARE(fullName(*table), QString("IKE ABBOTT"));
        QVERIFY(table->Bof());
        QVERIFY(!table->Filtered());
    }

    // Each case twice: with the filter the table's own, and with its match
    // also declared to the table, which must find the same records.
    void filterAndNavigation_data()
    {
        QTest::addColumn<bool>("declared");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QStringList>("accepted");
        for (const bool declared : {false, true}) {
            const auto row = [declared](const char *name) -> QTestData & {
                // Names the case, adds the suffix on the second pass, and streams declared first
                // so the remaining columns follow in order.
                return QTest::addRow("%s%s", name, declared ? ", match declared" : "") << declared;
            };
            // Whole text, letter case counting, nothing trimmed; empty never matches.
            row("shortstops") << "SS" << QStringList{"BOB ADAMS", "AMOS CLARK", "TED MOORE", "JOE PETERSON", "ROY YOUNG"};
            // Letter case counts: of the shortstops, only DAN CLARK's code is stored as lower-case
            // ss.
            row("lower case") << "ss" << QStringList{"DAN CLARK"};
            // ED DAVIS is the only record whose code carries the trailing blank, and the five
            // plain SS records do not match it.
            row("trailing blank") << "SS " << QStringList{"ED DAVIS"};
            row("single") << "C" << QStringList{"GUS GREEN"};
            row("no record") << "DH" << QStringList{};
            row("empty code") << "" << QStringList{};
        }
    }
    void filterAndNavigation()
    {
        QFETCH(bool, declared);
        QFETCH(QString, position);
        QFETCH(QStringList, accepted);
        auto table = hitters(declared);
        code = position;
        table->SetFiltered(true);

        QStringList forward;
        // The first record is read before the first Next; IsEmpty guards the empty view, where
        // there is no record to read.
        if (!table->IsEmpty()) {
            forward << fullName(*table);
            for (table->Next(); !table->Eof(); table->Next())
                forward << fullName(*table);
        }
        QCOMPARE(forward, accepted);
        QCOMPARE(table->IsEmpty(), accepted.isEmpty());
        if (accepted.isEmpty()) {
            // On an empty view, Bof and Eof are both true at once.
            QVERIFY(table->Bof() && table->Eof());
            return;
        }
        // At the end: stays on the last accepted record, no wrap-around.
        QCOMPARE(fullName(*table), accepted.last());
        // Next past the last accepted record sets Eof but leaves the cursor where it was; under SS
        // it stays on ROY YOUNG.
        table->Next();
        QCOMPARE(fullName(*table), accepted.last());
        QVERIFY(table->Eof());

        QStringList backward;
        // Last lands on the last accepted record with Eof true and Bof false, so the loop reads
        // that record before stepping back.
        table->Last();
        QVERIFY(table->Eof() && !table->Bof());
        // prepend keeps the backward walk in forward order. Prior from the first accepted record
        // sets Bof and stays there, which is why the cursor still shows that record afterwards.
        for (; !table->Bof(); table->Prior())
            backward.prepend(fullName(*table));
        QCOMPARE(backward, accepted);
        QCOMPARE(fullName(*table), accepted.first());
    }

    void switchingFilterOnAgainReReadsUnderNewCode()
    {
        auto table = hitters();
        code = "SS";
        table->SetFiltered(true);
        // Under SS, the second accepted record is AMOS CLARK.
        table->Next();
        QCOMPARE(lastName(*table), QString("CLARK"));
        // Calling SetFiltered(true) while the table is already filtered goes back to the first
        // accepted record, ADAMS; it is not ignored.
        table->SetFiltered(true);
        QCOMPARE(lastName(*table), QString("ADAMS"));
        code = "1B";
        // With code changed to 1B, the same call re-reads under the new code and lands on AL BAKER
        // at Bof.
        table->SetFiltered(true);
        QCOMPARE(fullName(*table), QString("AL BAKER"));
        QVERIFY(table->Bof());
    }

    void nearestKeySearch_data()
    {
        QTest::addColumn<bool>("declared");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        for (const bool declared : {false, true}) {
            const auto row = [declared](const char *name) -> QTestData & {
                return QTest::addRow("%s%s", name, declared ? ", match declared" : "") << declared;
            };
            row("exact name, lowest first name") << "SS" << "CLARK" << "AMOS CLARK";
            row("prefix") << "SS" << "CL" << "AMOS CLARK";
            // CZ sorts after CLARK and before MOORE, so the nearest accepted record at or after it
            // is TED MOORE.
            row("between names") << "SS" << "CZ" << "TED MOORE";
            // No name reaches ZZZZ, so the search stops on the last accepted record instead of
            // leaving the view.
            row("beyond the last name") << "SS" << "ZZZZ" << "ROY YOUNG";
            row("empty text") << "SS" << "" << "BOB ADAMS";
            // GREEN is GUS GREEN's last name, but his position is C, so under 1B the search moves
            // on to HAL ZANE.
            row("other position passed over") << "1B" << "GREEN" << "HAL ZANE";
            // The column is eight wide: the text is cut to "PETERSON" before the search.
            row("longer than the column") << "SS" << "PETERSONXYZ" << "JOE PETERSON";
            // The cut leaves ADAMSAAA, which sorts after ADAMS, so BOB ADAMS is passed over and
            // AMOS CLARK is found.
            row("cut keeps a match") << "SS" << "ADAMSAAAAAAA" << "AMOS CLARK";
            // With nothing accepted, fullName yields an empty string.
            row("no accepted record") << "DH" << "A" << "";
        }
    }
    void nearestKeySearch()
    {
        QFETCH(bool, declared);
        QFETCH(QString, position);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        auto table = hitters(declared);
        code = position;
        table->SetFiltered(true);
        // SetKey starts the key state and the text goes into the first column. GotoNearest must
        // then return the table to Browse.
        table->SetKey();
        table->SetKeyFieldText(table->Columns().first().name, text);
        table->GotoNearest();
        QCOMPARE(fullName(*table), expected);
        QCOMPARE(table->State(), TDataSetState::Browse);
    }

    void fieldsByNameIgnoreCaseOnly()
    {
        auto table = hitters();
        // Lookup ignores letter case only: lst_nm_97 finds LST_NM_97, and name() gives the stored
        // spelling.
        QCOMPARE(table->FieldByName("lst_nm_97").asText(), QString("ABBOTT"));
        QCOMPARE(table->FieldByName("newavg 96").name(), QString("NEWAVG 96"));
        // A missing blank, an underscore in place of a blank, or a leading blank makes a different
        // name; each throws a Failure that quotes the name asked for.
        for (const char *wrong : {"NEWAVG96", "NEWAVG_96", " LST_NM_97"}) {
            try {
                table->FieldByName(wrong);
                QFAIL(wrong);
            } catch (const Failure &failure) {
                QVERIFY(failure.text().contains(wrong));
            }
        }
    }

    void valuesAndTheirText_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("real") << "MOORE" << "NEWAVG 96" << "0.287";
        // Real values show without padding: 4.5 keeps its one decimal.
        QTest::newRow("real with one decimal") << "ADAMS" << "NEWAVG 96" << "4.5";
        QTest::newRow("integer") << "MOORE" << "AB_96" << "512";
        // BAKER's AB_96 is null and displays as empty text.
        QTest::newRow("null") << "BAKER" << "AB_96" << "";
        QTest::newRow("text") << "MOORE" << "TEAM_98" << "Cubs";
    }
    void valuesAndTheirText()
    {
        QFETCH(QString, last);
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto table = hitters();
        table->SetKey();
        // The search by last name lands on the first record with that name.
        table->SetKeyFieldText("LST_NM_97", last);
        table->GotoNearest();
        QCOMPARE(table->FieldByName(field).displayText(), text);
        if (text.isEmpty()) {
            // A null value has display text but no text value: asText throws, and the catch checks
            // the message.
            QVERIFY_THROWS_EXCEPTION(Failure, table->FieldByName(field).asText());
            try {
                table->FieldByName(field).asText();
            } catch (const Failure &failure) {
                QCOMPARE(failure.text(), QString("Invalid variant type conversion"));
            }
        }
    }

    void characterColumnsTakeTheirDeclaredWidth()
    {
        // Only a single size in parentheses gives a width, and blanks inside the parentheses are
        // allowed.
        install->createTable("WIDTHS.DB",
                             {"\"Key\" VARCHAR(15) PRIMARY KEY", "\"Spaced\" CHAR( 3 )", "\"Free\" VARCHAR",
                              "\"Text\" TEXT", "\"Pair\" VARCHAR(10,2)", "\"Count\" INTEGER(4)"},
                             {{"A", "B", "C", "D", "E", 1}});
        TTable table;
        table.Open({.databaseName = "Baseball", .tableName = "WIDTHS.DB", .readOnly = false});
        QList<int> widths;
        for (const TColumn &column : table.Columns())
            widths << column.width;
        // VARCHAR without a size, TEXT, a size with two numbers and a width on INTEGER all give 0.
        QCOMPARE(widths, QList<int>({15, 3, 0, 0, 0, 0}));
    }

    void editPostAndCancel()
    {
        install->createTable("TEAMS.DB", {"\"Team\" VARCHAR(15) PRIMARY KEY", "\"One\" VARCHAR(16)", "\"Division Rank\" INTEGER"},
                             {{"BOSTON", "SMITH", 2}, {"TEXAS", "JONES", 1}});
        auto owner = teams();
        TTable &table = *owner;
        // Reads through install, not through the table, so the result shows what the file holds.
        // ORDER BY Team makes first() BOSTON's row.
        auto stored = [&] { return install->query("TEAMS.DB", "SELECT \"One\", \"Division Rank\" FROM TEAMS ORDER BY Team"); };

        table.Edit();
        table.SetFieldText("One", "WILLIAMS");
        table.SetFieldText("Division Rank", "3");
        QCOMPARE(table.FieldByName("One").asText(), QString("WILLIAMS"));
        // Cancel drops both typed values: the record and the file still hold SMITH and 2.
        table.Cancel();
        QCOMPARE(table.FieldByName("One").asText(), QString("SMITH"));
        QCOMPARE(stored().first(), (QVariantList{"SMITH", 2}));

        table.Edit();
        table.SetFieldText("One", "WILLIAMS");
        table.SetFieldText("Division Rank", "3");
        // Post writes both fields, the text 3 stored as the integer 3, and leaves Edit for Browse.
        table.Post();
        QCOMPARE(table.State(), TDataSetState::Browse);
        QCOMPARE(stored().first(), (QVariantList{"WILLIAMS", 3}));

        // Too long for the field, and not a number: refused before anything is set.
        table.Edit();
        QVERIFY_THROWS_EXCEPTION(Failure, table.SetFieldText("One", QString(17, 'X')));
        QVERIFY_THROWS_EXCEPTION(Failure, table.SetFieldText("Division Rank", "3rd"));
        // Modified stays false, so neither refused value reached the record.
        QVERIFY(!table.Modified());
        table.Cancel();
    }

    void refusedPostKeepsTheRecordInEdit()
    {
        install->createTable("TEAMS.DB", {"\"Team\" VARCHAR(15) PRIMARY KEY", "\"One\" VARCHAR(16)"},
                             {{"BOSTON", "SMITH"}, {"TEXAS", "JONES"}});
        auto owner = teams();
        TTable &table = *owner;
        table.Edit();
        // Changing BOSTON's key to TEXAS collides with the existing TEXAS row.
        table.SetFieldText("Team", "TEXAS");
        table.SetFieldText("One", "WILLIAMS");
        try {
            table.Post();
            QFAIL("a duplicate key was written");
        } catch (const Failure &failure) {
            // The message carries the database's UNIQUE error and is checked only for that word.
            QVERIFY2(failure.text().contains("UNIQUE"), qPrintable(failure.text()));
        }
        // A refused Post keeps the table in Edit with the typed values and leaves the file
        // unchanged, so the record can be mended and posted again.
        QCOMPARE(table.State(), TDataSetState::Edit);
        QCOMPARE(table.FieldByName("Team").asText(), QString("TEXAS"));
        QCOMPARE(table.FieldByName("One").asText(), QString("WILLIAMS"));
        QCOMPARE(install->query("TEAMS.DB", "SELECT Team, One FROM TEAMS ORDER BY Team"),
                 (QList<QVariantList>{{"BOSTON", "SMITH"}, {"TEXAS", "JONES"}}));

        // Mended, the same edit goes through.
        table.SetFieldText("Team", "TAMPA BAY");
        // This post rewrites the BOSTON row itself: its key becomes TAMPA BAY and One becomes
        // WILLIAMS.
        table.Post();
        QCOMPARE(install->query("TEAMS.DB", "SELECT Team, One FROM TEAMS ORDER BY Team"),
                 (QList<QVariantList>{{"TAMPA BAY", "WILLIAMS"}, {"TEXAS", "JONES"}}));
    }

    void insertOnEmptyViewAddsOnlyTheSetFields()
    {
        install->createTable("TEAMS.DB", {"\"Team\" VARCHAR(15) PRIMARY KEY", "\"One\" VARCHAR(16)", "\"Two\" VARCHAR(16)"},
                             {{"BOSTON", "SMITH", "DOE"}});
        // A filter that refuses every record makes the view empty once it is switched on.
        auto owner = teams([](TTable &, bool &accept) { accept = false; });
        TTable &table = *owner;
        table.SetFiltered(true);
        QVERIFY(table.IsEmpty());
        table.Edit(); // an empty view starts a new record
        QCOMPARE(table.State(), TDataSetState::Insert);
        table.SetFieldText("One", "NEWMAN");
        table.Post();
        // IS NULL gives 1 for both unset columns, so the insert wrote only One.
        const auto added = install->query("TEAMS.DB", "SELECT Team IS NULL, One, Two IS NULL FROM TEAMS WHERE One = 'NEWMAN'");
        QCOMPARE(added, (QList<QVariantList>{{1, "NEWMAN", 1}}));
    }

    void readOnlyTableRefusesEdit()
    {
        auto table = hitters();
        // Edit on the hitters table throws, and the state stays Browse.
        QVERIFY_THROWS_EXCEPTION(Failure, table->Edit());
        QCOMPARE(table->State(), TDataSetState::Browse);
    }

    void openFailuresNameTheFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << "missing" << "does not exist";
        QTest::newRow("not a database") << "garbage" << "not a database";
        // The table is remade with its first five columns only, which lack TEAM_98 from
        // requiredFields.
        QTest::newRow("missing field") << "field" << "field 'TEAM_98' not found";
        QTest::newRow("locked") << "locked" << "locked";
    }
    void openFailuresNameTheFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, expected);
        const QString file = install->baseballPath() + "HITTERS.DB";
        // Declared outside the branches so the holder lives through Open; it is killed and reaped
        // at the end.
        QProcess locker;
        if (damage == "missing") {
            QFile::remove(file);
        } else if (damage == "garbage") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        } else if (damage == "field") {
            install->createTable("HITTERS.DB", HitterTable::columns.mid(0, 5), {});
        } else {
            // Another process holds the file's exclusive lock.
            locker.start("python3", {"-c", "import sqlite3,sys,time\n"
                                           "c=sqlite3.connect(sys.argv[1],isolation_level=None)\n"
                                           "c.execute('BEGIN EXCLUSIVE')\nprint('locked',flush=True)\ntime.sleep(60)\n",
                                     file});
            // The script prints locked only after BEGIN EXCLUSIVE succeeds, so output means the
            // lock is held, and the sleep keeps it held. With no output within ten seconds, the
            // case is skipped.
            if (!locker.waitForReadyRead(10000))
                QSKIP("python3 with sqlite3 is needed to lock a file from another process");
        }
        TTable table;
        try {
            table.Open({.databaseName = "Baseball",
                        .tableName = "HITTERS.DB",
                        .readOnly = false,
                        .requiredFields = {"LST_NM_97", "TEAM_98"}});
            QFAIL("opened");
        } catch (const Failure &failure) {
            // Each message names the file and the cause; after the failure the table is not
            // Active.
            QVERIFY2(failure.text().contains("HITTERS.DB"), qPrintable(failure.text()));
            QVERIFY2(failure.text().contains(expected), qPrintable(failure.text()));
        }
        QVERIFY(!table.Active());
        locker.kill();
        locker.waitForFinished();
    }

};

QTEST_MAIN(TTableTest)
#include "TTableTest.moc"

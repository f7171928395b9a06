// quillomet-draft's draft commands as a user runs them, one after another on
// the same drafts: their output, their messages and their exit status.
#include "DraftFixture.h"

#include "draft/DraftFolder.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// Runs the draft tool as a separate process against the demo tables. m_home points the data home
// at a temporary folder, so drafts made by one row are seen by later rows and by the later slots.
// QtTest runs the slots in declaration order, and exportWritesPicksAndStandings and
// listNamesADamagedDraft rely on the drafts that commands leaves behind.
class DraftCommandsTest : public QObject {
    Q_OBJECT

    TestDataHome m_home;
    QString m_first;    // the demo season's best player, "Last, First"
    // The second player in bestFirst order, in the same "Last, First" form.
    QString m_second;

    // The exit status, and standard output and error decoded as UTF-8.
    struct Run {
        int status;
        QString out;
        QString err;
    };

    Run run(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set explicitly for the child, so the tool reads and writes the same data folder as
        // m_home.
        environment.insert("XDG_DATA_HOME", m_home.path());
        process.setProcessEnvironment(environment);
        process.start(DRAFT_TOOL, QStringList{"--data", demoTables()} + arguments);
        // Waits at most 60 seconds. A status of -1 fails every row, since each row expects 0, 1 or
        // 2.
        if (!process.waitForFinished(60000))
            return {-1, {}, "no end"};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    // The names are built as "Last, First", the form in which the rows pass a player to the tool.
    void initTestCase()
    {
        const LeagueValues values = demoValues();
        const QVector<int> best = values.bestFirst();
        for (int i : {0, 1}) {
            const PlayerKey &key = values.players[best[i]].key;
            (i == 0 ? m_first : m_second) = key.lastName + ", " + key.firstName;
        }
    }

    // The rows run in order on the same drafts. For example, "taken" expects Aces to own @first
    // from "keeper", and "undo" takes back the pick team 3, Cubs, made in "by team number". "redo"
    // restores that pick, and "list" then counts 2 picks in office (the keeper and the redone
    // pick) and 1 in snake.
    void commands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");   // in the output, or in the errors when the status is not 0
        const QString teams = "Aces,Bats,Cubs,Dogs,Eels,Fins,Gnus,Hawks,Ibis,Jays,Kites,Lynx";
        QTest::newRow("new") << QStringList{"new", "office", "--team-names", teams} << 0
                             << "New auction draft \"office\": 12 teams";
        QTest::newRow("new snake") << QStringList{"new", "snake", "--snake", "--teams", "10"} << 0 << "New snake draft";
        QTest::newRow("same name") << QStringList{"new", "office"} << 1 << "a draft of that name exists already";
        QTest::newRow("bad settings") << QStringList{"new", "small", "--teams", "1"} << 2 << "quillomet-draft: teams 1";
        QTest::newRow("too few names") << QStringList{"new", "named", "--team-names", "A,B"} << 2
                                       << "--team-names: 2 team names given for 12 teams";
        QTest::newRow("both kinds") << QStringList{"new", "both", "--auction", "--snake"} << 2 << "one or the other";
        QTest::newRow("keeper") << QStringList{"pick", "office", "@first", "Aces", "12", "--keeper"} << 0
                                << "Keeper 1: ";
        QTest::newRow("taken") << QStringList{"pick", "office", "@first", "Bats", "20"} << 1
                               << "is already taken, by Aces.";
        QTest::newRow("no price") << QStringList{"pick", "office", "@second", "Bats"} << 1
                                  << "An auction pick needs a PRICE.";
        QTest::newRow("unknown team") << QStringList{"pick", "office", "@second", "Zed", "5"} << 1
                                      << "No team 'Zed': the teams are Aces, Bats, Cubs";
        // A team keeps a minimum bid for each other open slot. With a $1 minimum (inferred from
        // $248 − $227 = 21 × the minimum), Aces have $260 − $12 for the keeper = $248 left for 22
        // slots, so at most 248 − 21 = $227.
        QTest::newRow("over the max bid")
            << QStringList{"pick", "office", "@second", "1", "240"} << 1
            << "$240 is more than Aces can bid: at most $227 ($248 left for 22 open slots)";
        QTest::newRow("no such player") << QStringList{"pick", "office", "Nobody, Al", "3", "5"} << 1
                                        << "No player 'Nobody, Al' in the league's pool.";
        QTest::newRow("by team number") << QStringList{"pick", "office", "@second", "3", "30"} << 0
                                        << "Pick 2: %2 (" ;
        // Replaced before "@first" at the top of commands, because "@first" is a prefix of this
        // token.
        QTest::newRow("keeper after the draft began") << QStringList{"pick", "office", "@first2", "4", "5", "--keeper"}
                                                      << 1 << "Keepers are entered before the draft's first pick";
        QTest::newRow("too many arguments")
            << QStringList{"pick", "office", "a", "b", "1", "2"} << 2 << "usage: quillomet-draft pick";
        QTest::newRow("undo") << QStringList{"undo", "office"} << 0 << "Undone: %2 to Cubs";
        QTest::newRow("redo") << QStringList{"redo", "office"} << 0 << "Redone: Pick 2: ";
        QTest::newRow("nothing to redo") << QStringList{"redo", "office"} << 1 << "There is no pick to redo.";
        QTest::newRow("snake out of turn") << QStringList{"pick", "snake", "@first", "2"} << 1
                                           << "It is Team 1's turn (round 1, pick 1), not Team 2's.";
        QTest::newRow("snake price") << QStringList{"pick", "snake", "@first", "1", "5"} << 1
                                     << "A snake draft has no prices";
        QTest::newRow("snake pick") << QStringList{"pick", "snake", "@first", "1"} << 0 << "Team 1: 22 open slots";
        QTest::newRow("list") << QStringList{"list"} << 0
                              << "office: auction, 12 teams, 2 picks\nsnake: snake, 10 teams, 1 picks\n";
        QTest::newRow("unknown draft") << QStringList{"undo", "nosuch"} << 1 << "no such draft";
        QTest::newRow("unknown command") << QStringList{"draw"} << 2 << "unknown command 'draw'";
    }

    void commands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, expected);
        // The third player is looked up again for each row; demoValues serves the cached values.
        const QString third = [&] {
            const LeagueValues values = demoValues();
            const PlayerKey &key = values.players[values.bestFirst()[2]].key;
            return key.lastName + ", " + key.firstName;
        }();
        arguments.replaceInStrings("@first2", third);
        arguments.replaceInStrings("@first", m_first);
        arguments.replaceInStrings("@second", m_second);
        // A "%2" in an expectation stands for the second player's name.
        expected.replace("%2", m_second);
        const Run result = run(arguments);
        QCOMPARE(result.status, status);
        // Output is checked on success and the error stream otherwise; both are printed if the
        // check fails.
        QVERIFY2((status == 0 ? result.out : result.err).contains(expected), qPrintable(result.out + result.err));
    }

    void exportWritesPicksAndStandings()
    {
        const QString file = m_home.path() + "/office.csv";
        const Run result = run({"export", "office", file});
        QCOMPARE(result.status, 0);
        QFile picks(file), standings(m_home.path() + "/office-standings.csv");
        QVERIFY(picks.open(QIODevice::ReadOnly));
        QVERIFY(standings.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = picks.readAll().split('\n');
        // The files end lines with CRLF, and splitting on '\n' leaves the '\r' on each row.
        QCOMPARE(rows.first(), "pick,team,table,last,first,positions,price,dollars,keeper\r");
        QVERIFY2(rows[1].startsWith("1,Aces,"), rows[1].constData());
        // Field 7 is the dollars column, compared with itself, so this checks the $12.00 price and
        // the keeper flag at the end.
        QVERIFY2(rows[1].endsWith(",12.00," + rows[1].split(',')[7] + ",1\r"), rows[1].constData());
        // The second pick is the one redone in commands, made by Cubs.
        QVERIFY2(rows[2].startsWith("2,Cubs,"), rows[2].constData());
        QCOMPARE(standings.readLine(), "place,team,AVG,AVG points,HR,HR points,RBI,RBI points,SB,SB points,"
                                       "W,W points,SV,SV points,ERA,ERA points,WHIP,WHIP points,points\r\n");
        // One standings row per team of the 12-team office draft.
        QCOMPARE(standings.readAll().count('\n'), 12);
    }

    // A damaged draft is named in the list; the others are listed as before.
    void listNamesADamagedDraft()
    {
        // fileOf resolves under the same XDG_DATA_HOME that the tool sees, because m_home set it
        // in this process.
        QFile bad(DraftFolder::fileOf("broken"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a draft");
        bad.close();
        const Run result = run({"list"});
        QCOMPARE(result.status, 0);
        QVERIFY2(result.out.contains("broken: Draft file " + DraftFolder::fileOf("broken") + ": not a Quillomet draft"),
                 qPrintable(result.out));
        QVERIFY(result.out.contains("office: auction"));
    }
};

QTEST_GUILESS_MAIN(DraftCommandsTest)
#include "DraftCommandsTest.moc"

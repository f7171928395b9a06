// The draft and its journal: roster slots, standings, the refusals, the
// file's undo history, and a draft file that survives its program.
#include "DraftFixture.h"

#include "draft/DraftFolder.h"
#include "draft/LeagueOptions.h"
#include "draft/RosterPlacement.h"
#include "draft/Standings.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <QFileInfo>
#include <QScopeGuard>

#include <csignal>
#include <cstdio>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Reads space-separated position codes, as in "C 1B OF", for the tables and helpers below.
PositionSet positions(const QString &codes) { return positionsFromCodes(codes); }

// The first available player of the board who plays a position, best first.
int bestAt(const Draft &draft, Position position)
{
    // Walks the board best first and skips taken players; -1 when no available player lists the
    // position among his eligible ones.
    for (int player : bestFirst(draft))
        if (!draft.state().isTaken(player) && draft.values().players[player].eligible.contains(position))
            return player;
    return -1;
}

// The best available player eligible exactly there.
int bestOnly(const Draft &draft, const QString &codes)
{
    // Unlike bestAt, the eligible set must equal the codes exactly, so "C UT" finds only a player
    // who can catch or fill the utility slot and nothing more.
    for (int player : bestFirst(draft))
        if (!draft.state().isTaken(player) && draft.values().players[player].eligible == positions(codes))
            return player;
    return -1;
}

// Returns the text of a PickRefused thrown by Draft::pick, or an empty string when the pick was
// recorded; any other exception passes through.
QString refusalOf(Draft &draft, const Pick &pick)
{
    try {
        draft.pick(pick);
    } catch (const PickRefused &refused) {
        return refused.text();
    }
    return {};
}

// In a child process: makes one pick, says so, and waits to be killed.
int pickAndWait(const QString &name)
{
    // Runs in its own process for pickSurvivesAKill; the draft stays open for writing while it
    // sleeps, so the test can kill a live writer.
    auto draft = openDemoDraft(name);
    draft->pick(draft->pickOf(bestFirst(*draft).first(), 0, 40'00, false));
    // This line tells the parent the pick is made; the flush is needed because stdout to a pipe is
    // fully buffered and the parent waits for the line.
    std::printf("picked\n");
    std::fflush(stdout);
    // Five minutes outlasts the parent's checks; the parent ends the child with SIGKILL, so the
    // return is reached only if nobody does.
    std::this_thread::sleep_for(std::chrono::minutes(5));
    return 0;
}

// In a child process: tries a pick and prints what became of it.
int tryPick(const QString &name)
{
    // Runs in its own process for readOnlyFolderRefusesThePick; prints the refusal text, or an
    // empty line when the $5 pick was recorded.
    auto draft = openDemoDraft(name);
    std::printf("%s\n", qPrintable(refusalOf(*draft, draft->pickOf(bestFirst(*draft).first(), 0, 5'00, false))));
    return 0;
}

}

// Each test that touches drafts makes its own TestDataHome, so drafts made in one test never reach
// another.
class DraftTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the roster as the league option's text, each player's eligible codes, and the
    // slot each player ends in, in player order.
    void rosterPlacement_data()
    {
        QTest::addColumn<QString>("roster");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QString>("placedAt");   // per player; empty when they cannot all be placed
        // Both players could fill 1B, CI or UT; the expected "1B CI" shows field positions are
        // filled before the utility slot.
        QTest::newRow("field positions first")
            << "C=1,1B=1,CI=1,UT=1" << QStringList{"1B CI UT", "1B CI UT"} << "1B CI";
        QTest::newRow("scarcer position first") << "C=1,1B=1,OF=1" << QStringList{"C 1B OF"} << "C";
        // The first player could take 1B, but the other two fit only 1B, CI or UT, so he moves to
        // OF and they take CI and 1B.
        QTest::newRow("another is moved to make room")
            << "1B=1,OF=1,CI=1" << QStringList{"1B OF CI UT", "1B CI UT", "1B CI UT"} << "OF CI 1B";
        // Two players who can only catch and one catcher slot: of returns no placement, which the
        // empty text stands for.
        QTest::newRow("no arrangement has room") << "C=1,1B=1" << QStringList{"C", "C"} << "";
        QTest::newRow("pitchers") << "P=2" << QStringList{"P", "P"} << "P P";
    }

    void rosterPlacement()
    {
        QFETCH(QString, roster);
        QFETCH(QStringList, players);
        QFETCH(QString, placedAt);
        LeagueSettings league;
        // An empty text from read means the roster option was accepted.
        QVERIFY(leagueOption("roster")->read(league, roster).isEmpty());
        QVector<PositionSet> eligible;
        for (const QString &codes : players)
            eligible << positions(codes);
        // slotOf holds one position per player, in the order of eligible.
        const std::optional<RosterPlacement> placement = RosterPlacement::of(eligible, league.roster);
        QCOMPARE(placement.has_value(), !placedAt.isEmpty());
        if (!placement)
            return;
        QStringList placed;
        for (Position position : placement->slotOf)
            placed << positionCode(position);
        QCOMPARE(placed.join(QLatin1Char(0x20)), placedAt);
        // Each placed player takes one slot, so the open ones are the roster's size less the
        // players.
        QCOMPARE(placement->openSlots(), league.roster.size() - players.size());
    }

    // Ties share the points of their places; a team without pitchers has no
    // ERA and ranks last there.
    void standingsShareTiedPoints()
    {
        // Four teams; team 3 is given no stats at all, so no home runs and no pitching time.
        QVector<ProjectedLine> lines(4);
        lines[0].hitting.stats[Hitting::HomeRuns] = 30;
        lines[1].hitting.stats[Hitting::HomeRuns] = 30;
        lines[2].hitting.stats[Hitting::HomeRuns] = 10;
        for (int team : {0, 1, 2}) {
            lines[team].pitching.time = 300;
            // Earned runs of 40, 50 and 60 over the same time: team 0 has the lowest ERA and takes
            // the 4 points.
            lines[team].pitching.stats[Pitching::EarnedRuns] = 40 + team * 10;
        }
        const Standings standings = Standings::of(lines, CategorySet::FourByFour);
        const int homeRuns = int(standings.categories.indexOf(Category::HomeRuns));
        const int era = int(standings.categories.indexOf(Category::EarnedRunAverage));
        // Teams 0 and 1 tie for first and second and share (4 + 3) / 2 = 3.5; the four values add
        // up to 10, which is 4 × 5 / 2.
        QCOMPARE(standings.points[0][homeRuns], 3.5);
        QCOMPARE(standings.points[1][homeRuns], 3.5);
        QCOMPARE(standings.points[2][homeRuns], 2.0);
        QCOMPARE(standings.points[3][homeRuns], 1.0);
        QCOMPARE(standings.points[0][era], 4.0);
        QCOMPARE(standings.points[3][era], 1.0);
        // A team without pitching time shows a dash instead of an ERA.
        QCOMPARE(standings.totalText(3, era), QStringLiteral("–"));
        // 3.60 equals 40 × 27 / 300 for team 0's earned runs and time.
        QCOMPARE(standings.totalText(0, era), QStringLiteral("3.60"));
    }

    // Namesakes are told apart by their club; accents and letter case do not matter.
    void playersByName()
    {
        QVector<Player> pool(3);
        // Two pitchers share a name and differ by club; the third name carries an accent.
        pool[0].key = {PlayerTable::Pitchers, 1, "Jones", "Bobby", "Mets", "SP", 28};
        pool[1].key = {PlayerTable::Pitchers, 2, "Jones", "Bobby", "Rockies", "RP", 26};
        pool[2].key = {PlayerTable::Hitters, 1, "Peña", "Tony", "Red Sox", "C", 33};
        const PlayerLookup lookup(pool);
        // The club in parentheses tells the namesakes apart; player is the index into pool.
        QCOMPARE(lookup.byName("jones, bobby (rockies)").player, 1);
        QCOMPARE(lookup.byName("PENA, Tony").player, 2);
        QCOMPARE(
            lookup.byName("Jones, Bobby").problem,
            QStringLiteral("2 players are called 'Jones, Bobby': \"Jones, Bobby (Mets)\", \"Jones, Bobby (Rockies)\""));
        // nameHolds matches part of a name after both sides are folded, so partial, accented or
        // upper-case text still matches.
        QVERIFY(lookup.nameHolds(2, PlayerLookup::fold("peñ")));
        QVERIFY(lookup.nameHolds(2, PlayerLookup::fold("TONY")));
        QVERIFY(!lookup.nameHolds(0, PlayerLookup::fold("pena")));
        // A pick stored before the tables were imported anew finds him at his new row.
        PlayerKey moved = pool[1].key;
        moved.row = 40;
        // A row that no longer matches does not lose him: the key's other fields still find index
        // 1.
        QCOMPARE(lookup.find(moved), 1);
    }

    void refusals()
    {
        // The default league shows in the messages below: twelve teams, $260 each, 23 roster
        // slots.
        TestDataHome home;
        auto draft = newDemoDraft("refusals");
        const int star = bestFirst(*draft).first();
        // Team 1 (index 0) spends $50 on the best player, leaving $210.
        draft->pick(draft->pickOf(star, 0, 50'00, false));
        const int catcher = bestAt(*draft, Position::Catcher);
        QCOMPARE(refusalOf(*draft, draft->pickOf(star, 1, 10'00, false)),
                 QStringLiteral("%1 is already taken, by Team 1.").arg(draft->state().picks()[0].playerName()));
        QCOMPARE(refusalOf(*draft, draft->pickOf(catcher, 1, 0, false)),
                 QStringLiteral("$0 is less than the minimum bid, $1."));
        // $189 is $210 less the $1 minimum bid for each of the other 21 open slots.
        QCOMPARE(refusalOf(*draft, draft->pickOf(catcher, 0, 190'00, false)),
                 QStringLiteral("$190 is more than Team 1 can bid: at most $189 ($210 left for 22 open slots)."));
        // Team indexes run from 0, so 12 is one past the twelfth team.
        QCOMPARE(refusalOf(*draft, draft->pickOf(catcher, 12, 5'00, false)),
                 QStringLiteral("There is no team 13; the teams are numbered 1 to 12."));
        // A keeper entered after regular picks is refused.
        QVERIFY(refusalOf(*draft, draft->pickOf(catcher, 1, 5'00, true)).startsWith("Keepers are entered before"));
        // Two catchers and a utility slot: the fourth who can only catch finds no slot.
        for (int i = 0; i < 3; ++i)
            draft->pick(draft->pickOf(bestOnly(*draft, "C UT"), 2, 1'00, false));
        QVERIFY(refusalOf(*draft, draft->pickOf(bestOnly(*draft, "C UT"), 2, 1'00, false))
                    .startsWith("Team 3 has no open slot that "));
        // Refused picks leave no trace: only the star and the three catchers were recorded.
        QCOMPARE(draft->state().picks().size(), 4);
        QCOMPARE(checkInvariants(*draft), QString());
    }

    void snakeTurns()
    {
        TestDataHome home;
        LeagueSettings league;
        // Three teams keep the snake order short enough to trace.
        league.teams = 3;
        auto draft = newDemoDraft("snake", DraftKind::Snake, league);
        const QVector<int> board = bestFirst(*draft);
        // A keeper fills a slot before the draft; turns go 1 2 3 3 2 1 1 ...
        draft->pick(draft->pickOf(board[0], 2, 0, true));
        QVector<int> turns;
        for (int i = 1; i <= 7; ++i) {
            // Rounds 1 and 2 give 0 1 2 then 2 1 0, and round 3 starts again with 0.
            turns << draft->state().teamOnTheClock();
            draft->pick(draft->pickOf(board[i], turns.last(), 0, false));
        }
        QCOMPARE(turns, (QVector<int>{0, 1, 2, 2, 1, 0, 0}));
        // After those seven picks it is round 3, pick 2, Team 2's (index 1), so Team 3 is refused.
        QCOMPARE(refusalOf(*draft, draft->pickOf(board[9], 2, 0, false)),
                 QStringLiteral("It is Team 2's turn (round 3, pick 2), not Team 3's."));
        // The keeper at pick 0 has no turn; pick 7 is the seventh drafted pick, turn 6 counting
        // from 0.
        QCOMPARE(draft->state().turnOfPick(0), -1);
        QCOMPARE(draft->state().turnOfPick(7), 6);
    }

    // Picks, undos and redos, and the file read back: the same picks and the
    // same undo history; a new pick forgets what was undone.
    void journalKeepsTheHistory()
    {
        TestDataHome home;
        // The temporary draft only supplies the board and is destroyed at the end of this line, so
        // the block below opens the file alone.
        const QVector<int> board = bestFirst(*newDemoDraft("history"));
        {
            auto draft = openDemoDraft("history");
            // Team i pays $10 + $i: $10, $11, $12 and $13.
            for (int i = 0; i < 4; ++i)
                draft->pick(draft->pickOf(board[i], i, 10'00 + i * 100, false));
            // The undos take back the $13 and $12 picks and the redo restores the $12 one, leaving
            // team index 3's pick to redo.
            draft->undo();
            draft->undo();
            draft->redo();
        }
        {
            auto draft = openDemoDraft("history");
            QCOMPARE(draft->state().picks().size(), 3);
            QCOMPARE(draft->state().picks()[2].price, 12'00);
            QCOMPARE(draft->undone().size(), 1);
            QCOMPARE(draft->undone().first().team, 3);
            // Team index 1 paid $11 of its $260.
            QCOMPARE(draft->state().budgetLeft(1), 249'00);
            draft->undo();
            // Undoing the $12 pick and picking in its place clears the redo list, and the reopened
            // draft below shows it did so in the file too.
            draft->pick(draft->pickOf(board[5], 5, 3'00, false));
            QVERIFY(draft->undone().isEmpty());
        }
        auto draft = openDemoDraft("history");
        QCOMPARE(draft->state().picks().size(), 3);
        QCOMPARE(draft->state().picks()[2].team, 5);
        QVERIFY(draft->undone().isEmpty());
        QCOMPARE(draft->journal().readOnlyReason(), QString());
        QCOMPARE(checkInvariants(*draft), QString());
    }

    // The tables imported anew: a player at another row is found by his
    // name and age; one no longer there is named, and his pick kept.
    void picksOutliveAReimport()
    {
        TestDataHome home;
        auto draft = newDemoDraft("reimport");
        const int player = bestFirst(*draft).first();
        Pick moved = draft->pickOf(player, 0, 30'00, false);
        // Shifting the row by 100000 leaves only the rest of the key to find him.
        moved.player.row += 100000;
        Pick gone = draft->pickOf(bestFirst(*draft)[1], 1, 20'00, false);
        // A last name no row carries leaves this pick without a player.
        gone.player.lastName = QStringLiteral("Nobody");
        const QString path = draft->path();
        // The draft is closed first, so the journal opened next is the file's only writer.
        draft.reset();
        auto journal = DraftJournal::open(path);
        QCOMPARE(journal->readOnlyReason(), QString());
        // The two picks go straight into the journal, past Draft::pick and its refusals.
        journal->recordPick(moved);
        journal->recordPick(gone);
        journal.reset();
        draft = openDemoDraft("reimport");
        QCOMPARE(draft->state().picks().size(), 2);
        QVERIFY(draft->state().isTaken(player));
        QCOMPARE(draft->missingPlayers(), QStringList{QStringLiteral("Nobody, %1 (%2), taken by Team 2")
                                                          .arg(gone.player.firstName, gone.player.team)});
        // The missing player's pick still counts: team index 1 has $260 less $20.
        QCOMPARE(draft->state().budgetLeft(1), 240'00);
    }

    // A disk that takes no more: the pick is refused with the engine's
    // reason and not shown; the draft goes on once there is room.
    void fullDiskRefusesThePick()
    {
        TestDataHome home;
        auto draft = newDemoDraft("full");
        const QVector<int> board = bestFirst(*draft);
        draft->pick(draft->pickOf(board[0], 0, 10'00, false));
        // The -wal file beside the draft is SQLite's write-ahead log, which grows as picks are
        // written.
        const QString log = draft->path() + "-wal";
        rlimit previous{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        // The guard restores the old limit even when a QCOMPARE below returns early.
        const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_FSIZE, &previous); });
        // Going past the file size limit raises SIGXFSZ, which ends the process; ignored, the
        // write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = previous;
        // The limit is the larger file's size now, so either file growing past it fails.
        full.rlim_cur = rlim_t(std::max(QFileInfo(log).size(), QFileInfo(draft->path()).size()));
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        QString refused;
        // Up to 39 picks, since the first few may fit into space the files already hold; it stops
        // at the first refusal.
        for (int i = 1; i < 40 && refused.isEmpty(); ++i)
            refused = refusalOf(*draft, draft->pickOf(board[i], i % 12, 1'00, false));
        ::setrlimit(RLIMIT_FSIZE, &previous);
        QVERIFY2(refused.startsWith("The pick was not recorded: Draft file " + draft->path() + ": "),
                 qPrintable(refused));
        const qsizetype made = draft->state().picks().size();
        QCOMPARE(checkInvariants(*draft), QString());
        // The loop tried at most board[1] to board[39], so board[45] is still free.
        draft->pick(draft->pickOf(board[45], 0, 1'00, false));
        draft.reset();
        QCOMPARE(openDemoDraft("full")->state().picks().size(), made + 1);
    }

    // A data folder the user cannot write: the draft opens read-only and
    // says why; a pick is refused. Root writes anywhere, so the child runs
    // as the user "nobody" then.
    void readOnlyFolderRefusesThePick()
    {
        TestDataHome home;
        newDemoDraft("locked");
        const QString folder = DraftFolder::path();
        // Others get read and search rights on the data home, so the user nobody can reach the
        // drafts folder under setpriv.
        QFile::setPermissions(home.path(), QFile::permissions(home.path()) | QFile::ExeOther | QFile::ReadOther);
        // The drafts folder loses every write right; reading and entering stay.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        // Declared after home, so it gives the owner's write right back before home's destructor
        // removes the folder.
        const auto restore =
            qScopeGuard([&] { QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner); });
        QStringList command{QCoreApplication::applicationFilePath(), "try-pick", "locked"};
        if (::geteuid() == 0)
            command = QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"} + command;
        QProcess child;
        // takeFirst leaves only the arguments in command.
        child.start(command.takeFirst(), command);
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        // The message names the folder as DraftFolder::path() without its last character.
        QVERIFY2(output.startsWith("The pick was not recorded: the draft is read-only: its folder " + folder.chopped(1)
                                   + " cannot be written"),
                 qPrintable(output + child.readAllStandardError()));
        // The refused pick left the file without picks.
        QVERIFY(openDemoDraft("locked")->state().picks().isEmpty());
    }

    void secondWriterReadsOnly()
    {
        TestDataHome home;
        auto first = newDemoDraft("shared");
        auto second = openDemoDraft("shared");
        // The first draft still holds the file for writing, so the second opens it read-only.
        QVERIFY(second->journal().isReadOnly());
        QVERIFY2(second->journal().readOnlyReason().startsWith("it is open in another window"),
                 qPrintable(second->journal().readOnlyReason()));
        const QString refused = refusalOf(*second, second->pickOf(bestFirst(*second).first(), 0, 5'00, false));
        QVERIFY2(refused.startsWith("The pick was not recorded: the draft is read-only"), qPrintable(refused));
        QVERIFY(second->state().picks().isEmpty());
        // While the first draft holds the file, renaming or removing it throws Failure.
        QVERIFY_THROWS_EXCEPTION(Failure, DraftFolder::rename("shared", "other"));
        QVERIFY_THROWS_EXCEPTION(Failure, DraftFolder::remove("shared"));
    }

    void notADraft_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // Each row gives the file's content and a text the failure must contain.
        QTest::newRow("garbage") << QByteArray(4096, 'x') << "not a Quillomet draft (not a database)";
        QTest::newRow("empty") << QByteArray() << "not a Quillomet draft";
        // notADraft checks for this content and writes a real database with one unrelated table
        // instead of these bytes.
        QTest::newRow("another program's database") << QByteArray("sqlite") << "not a Quillomet draft";
    }

    // One message naming the file; the other drafts still open.
    void notADraft()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        TestDataHome home;
        newDemoDraft("good");
        const QString path = DraftFolder::fileOf("bad");
        if (content == "sqlite") {
            // A connection of its own name leaves the default connection alone.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery(db).exec("CREATE TABLE notes (text TEXT)");
            db.close();
            // The last QSqlDatabase handle is dropped before removeDatabase, as Qt expects when a
            // connection is removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("foreign");
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The empty row leaves a zero-byte file.
            file.write(content);
        }
        try {
            openDemoDraft("bad");
            QFAIL("a draft was read from a file that is none");
        } catch (const NotADraft &failure) {
            QVERIFY2(failure.text().startsWith("Draft file " + path + ": "), qPrintable(failure.text()));
            QVERIFY2(failure.text().contains(reason), qPrintable(failure.text()));
        }
        // The bad file still counts as a draft name, listed beside the good one.
        QCOMPARE(DraftFolder::names(), (QStringList{"bad", "good"}));
        QVERIFY(openDemoDraft("good"));
    }

    void renameAndDelete()
    {
        TestDataHome home;
        newDemoDraft("first");
        newDemoDraft("Second");
        // Renaming onto an existing name throws, and so does a name leading out of the folder.
        QVERIFY_THROWS_EXCEPTION(Failure, DraftFolder::rename("first", "Second"));
        QVERIFY_THROWS_EXCEPTION(Failure, DraftFolder::rename("first", "../away"));
        DraftFolder::rename("first", "Office league");
        QCOMPARE(DraftFolder::names(), (QStringList{"Office league", "Second"}));
        DraftFolder::remove("Second");
        QCOMPARE(DraftFolder::names(), QStringList{"Office league"});
        // The name is taken by the renamed draft, so a new draft by it is refused.
        QVERIFY_THROWS_EXCEPTION(Failure, newDemoDraft("Office league"));
    }

    // A program killed right after a pick: the pick is on the disk, and the
    // draft opens for writing again.
    void pickSurvivesAKill()
    {
        TestDataHome home;
        newDemoDraft("killed");
        QProcess child;
        // The test binary starts itself in its pick-and-wait mode; see main.
        child.start(QCoreApplication::applicationFilePath(), {"pick-and-wait", "killed"});
        QVERIFY(child.waitForStarted());
        // Waits up to a minute for each chunk until a whole line has arrived.
        while (!child.canReadLine())
            QVERIFY(child.waitForReadyRead(60000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("picked"));
        auto reader = openDemoDraft("killed");
        // The child still writes, so this draft reads only and sees a writer that has not closed.
        QVERIFY(reader->journal().isReadOnly());
        QVERIFY(!reader->journal().writerHasClosed());
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        // Its lock file is left behind, and tells of a writer that is gone.
        QVERIFY(QFileInfo::exists(DraftJournal::lockPath(DraftFolder::fileOf("killed"))));
        QVERIFY(reader->journal().writerHasClosed());
        reader.reset();
        auto draft = openDemoDraft("killed");
        QCOMPARE(draft->state().picks().size(), 1);
        // Team index 0 paid $40 of $260.
        QCOMPARE(draft->state().budgetLeft(0), 220'00);
        // The stale lock does not keep the next opener read-only.
        QVERIFY(!draft->journal().isReadOnly());
    }
};

int main(int argc, char *argv[])
{
    // The two modes below let the same binary act as the child processes the tests start; any
    // other arguments go to QTest.
    QCoreApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "pick-and-wait")
        return pickAndWait(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "try-pick")
        return tryPick(QString::fromLocal8Bit(argv[2]));
    DraftTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DraftTest.moc"

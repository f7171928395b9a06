// The Draft Day window driven through its real widgets: a whole auction
// entered by keyboard with the arithmetic checked after every pick,
// refusals on the screen, undo and redo, a second window and how it follows
// the first, a damaged draft, the cheat sheet.
#include "DraftFixture.h"
#include "TestSupport.h"

#include "draft/DraftFolder.h"
#include "draftday/CheatSheet.h"
#include "draftday/DraftSession.h"
#include "draftday/DraftWindow.h"
#include "draftday/PlayerTableModel.h"
#include "draftday/ScarcityChart.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

// One name per team in team order, so teamNames[i] is team index i.
const QStringList teamNames = {"Aces", "Bats", "Cubs", "Dogs", "Eels", "Fins",
                               "Gnus", "Hawks", "Ibis", "Jays", "Kites", "Lynx"};

DraftSetup namedAuction()
{
    // The standard league with named teams; snakeTakesTurns copies it and changes the kind.
    DraftSetup setup = DraftSetup::standard({}, DraftKind::Auction);
    setup.teams = teamNames;
    return setup;
}

// The window's widgets, found once by object name; a name not found leaves a null pointer.
struct Board {
    QLineEdit *search;
    QTableView *players;
    QComboBox *team;
    QSpinBox *price;
    QLabel *message;
    QLabel *summary;

    explicit Board(DraftWindow &window)
        : search(window.findChild<QLineEdit *>("SearchBox")), players(window.findChild<QTableView *>("PlayerTable")),
          team(window.findChild<QComboBox *>("TeamBox")), price(window.findChild<QSpinBox *>("PriceBox")),
          message(window.findChild<QLabel *>("PickMessage")), summary(window.findChild<QLabel *>("DraftSummary"))
    {
    }
};

// A pick as a person makes it: Ctrl+F, part of the name, Enter, the team's
// name, Enter, the price, Enter.
void enterPick(DraftWindow &window, const Board &board, const QString &name, const QString &team, int dollars)
{
    // Each QVERIFY checks that the focus moved on after the last key, so the next keys reach the
    // right widget.
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(board.search->hasFocus());
    QTest::keyClicks(board.search, name);
    QTest::keyClick(board.search, Qt::Key_Return);
    QVERIFY(board.team->hasFocus());
    QTest::keyClicks(board.team, team);
    QTest::keyClick(board.team, Qt::Key_Return);
    QVERIFY(board.price->hasFocus());
    // Whole dollars are typed; the draft stores cents, so 40 is recorded as 4000.
    QTest::keyClicks(board.price, QString::number(dollars));
    QTest::keyClick(board.price, Qt::Key_Return);
}

QString nameOf(const Draft &draft, int player)
{
    const PlayerKey &key = draft.values().players[player].key;
    return key.lastName + QStringLiteral(", ") + key.firstName;
}

// The best available player the team has room for, whose name finds him
// first on the board; his price today, within what the team can bid.
std::pair<int, int> nextPlan(const Draft &draft, int team)
{
    const DraftState &state = draft.state();
    for (int player : draft.values().bestFirst()) {
        if (state.isTaken(player))
            continue;
        // Today's price in whole dollars, kept between $1 and the team's max bid; integer division
        // drops any cents, and maxBid is dereferenced, so the team must have one.
        const int dollars = int(std::clamp<Cents>(state.priceToday(player) / 100, 1, *state.maxBid(team) / 100));
        // Players the draft would refuse for this team, such as one with no open slot, are passed
        // over.
        if (!state.refusal(draft.pickOf(player, team, dollars * 100, false), player).isEmpty())
            continue;
        const QString folded = PlayerLookup::fold(nameOf(draft, player));
        // Counts the available players whose names hold this one's full folded name, himself
        // included; only 1 means typing the name finds him alone.
        int namesakes = 0;
        for (int other = 0; other < draft.values().players.size(); ++other)
            namesakes += !state.isTaken(other) && draft.lookup().nameHolds(other, folded) ? 1 : 0;
        if (namesakes == 1)
            return {player, dollars};
    }
    // -1 when no player qualifies, which the caller's QVERIFY2 reports.
    return {-1, 0};
}

// The board's row of a player; -1 when he is not shown.
int rowOf(const QTableView *players, int player)
{
    // Scans the model the view shows, so a filtered-out player has no row.
    const QAbstractItemModel *model = players->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(PlayerTableModel::PlayerRole).toInt() == player)
            return row;
    return -1;
}

QString problemShown(DraftWindow &window)
{
    // Returns the problem box's text, or an empty string when none is open.
    auto *box = window.findChild<QMessageBox *>("ProblemBox");
    if (!box)
        return {};
    const QString text = box->text();
    box->close();
    // Delivers pending deferred deletes, so a box deleted on close no longer turns up in the next
    // findChild.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
}

}

class DraftWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDataHome> m_home;

private slots:
    void init()
    {
        // A new data folder per test, with the config folder inside it, so settings and drafts
        // from one test don't reach the next.
        m_home = std::make_unique<TestDataHome>();
        qputenv("XDG_CONFIG_HOME", (m_home->path() + "/config").toUtf8());
        // The alias points the Baseball database at the demo season's tables.
        Database::setAliasPath("Baseball", demoTables());
    }

    // Destroying the TestDataHome removes its folder and the drafts in it.
    void cleanup() { m_home.reset(); }

    // Twelve teams fill their 23 slots, every pick typed; after each, the
    // arithmetic of the day holds and the board shows it.
    void wholeAuctionByKeyboard()
    {
        DraftWindow window;
        window.show();
        QVERIFY(window.createDraft("auction", namedAuction()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const Board board(window);
        QVERIFY(board.search->hasFocus());
        const Draft &draft = window.session()->draft();
        // 23 slots for each of twelve teams: 276 picks.
        const int allSlots = draft.setup().league.roster.size() * draft.setup().league.teams;
        for (int pick = 0; pick < allSlots; ++pick) {
            // Teams pick in order, one pick each, round after round.
            const int team = pick % 12;
            const auto [player, dollars] = nextPlan(draft, team);
            QVERIFY2(player >= 0, qPrintable(QStringLiteral("no player for %1").arg(teamNames[team])));
            enterPick(window, board, nameOf(draft, player), teamNames[team], dollars);
            // On failure the board's message tells why the pick was not recorded.
            QVERIFY2(draft.state().picks().size() == pick + 1, qPrintable(board.message->text()));
            QCOMPARE(draft.state().picks()[pick].team, team);
            QCOMPARE(draft.state().playerOfPick(pick), player);
            QCOMPARE(draft.state().picks()[pick].price, Cents(dollars) * 100);
            QCOMPARE(checkInvariants(draft), QString());
            QVERIFY(board.search->hasFocus());
        }
        QVERIFY(draft.state().isComplete());
        QVERIFY2(board.summary->text().contains("every roster is full"), qPrintable(board.summary->text()));
        Cents spent = 0;
        for (const Pick &pick : draft.state().picks())
            spent += pick.price;
        // Every dollar is either spent or left, so the two add up to the league's money.
        QCOMPARE(spent + draft.state().moneyLeft(), draft.setup().league.leagueMoney());
        QCOMPARE(window.findChild<QTableView *>("PickLog")->model()->rowCount(), allSlots);
        saveScreenshot(&window, "draftday-auction-done");
    }

    void refusalsUndoAndRedo()
    {
        DraftWindow window;
        window.show();
        QVERIFY(window.createDraft("refusals", namedAuction()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const Board board(window);
        const Draft &draft = window.session()->draft();
        const QVector<int> best = draft.values().bestFirst();
        // $250 is over Aces' max bid of $238, which is $260 less $1 for each of the other 22
        // slots.
        enterPick(window, board, nameOf(draft, best[0]), "Aces", 250);
        QVERIFY2(board.message->text().startsWith("Not recorded: $250 is more than Aces can bid: at most $238"),
                 qPrintable(board.message->text()));
        QVERIFY(draft.state().picks().isEmpty());
        // After the refusal the search still narrows the board to the one player.
        QCOMPARE(board.players->model()->rowCount(), 1);
        // A team name that matches no team is refused with the list of teams.
        enterPick(window, board, nameOf(draft, best[0]), "Zebras", 40);
        QVERIFY2(board.message->text().startsWith("Not recorded: No team 'Zebras': the teams are Aces, Bats"),
                 qPrintable(board.message->text()));

        enterPick(window, board, nameOf(draft, best[0]), "Aces", 40);
        // A team chosen on the board stays chosen while picks are made.
        auto *teams = window.findChild<QTableView *>("TeamsTable");
        // Selects the third team in the teams table before a pick for Bats.
        teams->setCurrentIndex(teams->model()->index(2, 0));
        enterPick(window, board, nameOf(draft, best[1]), "Bats", 30);
        QCOMPARE(teams->currentIndex().row(), 2);
        QVERIFY(teams->selectionModel()->isRowSelected(2));
        // After a recorded pick the board shows every player but the two taken.
        QCOMPARE(board.players->model()->rowCount(), draft.values().players.size() - 2);
        QCOMPARE(draft.state().picks()[1].team, 1);
        // Ctrl+Z undoes the Bats pick and Ctrl+Shift+Z redoes it; the last Ctrl+Z leaves one pick
        // and one to redo.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(draft.state().picks().size(), 1);
        QCOMPARE(board.players->model()->rowCount(), draft.values().players.size() - 1);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(draft.state().picks().size(), 2);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        saveScreenshot(&window, "draftday-refusal");

        // Opened again: the same pick, and the undone one still to redo.
        DraftWindow again;
        QVERIFY(again.openDraft("refusals"));
        QCOMPARE(again.session()->draft().state().picks().size(), 1);
        QVERIFY(again.session()->undoStack().canRedo());
        // Two log rows for one pick: the undone pick has a row too.
        QCOMPARE(again.findChild<QTableView *>("PickLog")->model()->rowCount(), 2);
        QVERIFY(again.session()->draft().journal().isReadOnly());
        QVERIFY2(problemShown(again).contains("is open read-only: it is open in another window"), "no word of it");
        // A read-only window cannot redo, so the pick count stays at one.
        QVERIFY(!again.session()->redo());
        QCOMPARE(again.session()->draft().state().picks().size(), 1);
    }

    // A second window reads the draft only, and follows what the first one
    // records (picks, an undo, a pick in place of the undone one), then,
    // once the first has closed, a pick from the command line; the reader's
    // own chosen player and roster shown stay as they were. Then it
    // offers to make the picks itself, and does.
    void readOnlyWindowFollows()
    {
        auto writer = std::make_unique<DraftWindow>();
        writer->show();
        QVERIFY(writer->createDraft("shared", namedAuction()));
        QVERIFY(QTest::qWaitForWindowActive(writer.get()));
        const Board board(*writer);
        const Draft &written = writer->session()->draft();
        const QVector<int> best = written.values().bestFirst();
        QStringList names;   // the writer's, for when it has closed
        for (int place : {0, 1, 2, 3})
            names << nameOf(written, best[place]);

        DraftWindow reader;
        QVERIFY(reader.openDraft("shared"));
        QVERIFY(problemShown(reader).contains("read-only"));
        const Board shown(reader);
        // The reader chooses best[5] and shows the roster of team index 1, Bats; both must survive
        // the updates below.
        shown.players->setCurrentIndex(shown.players->model()->index(rowOf(shown.players, best[5]), 0));
        reader.findChild<QComboBox *>("RosterTeam")->setCurrentIndex(1);
        const Draft &read = reader.session()->draft();
        // The writer takes the focus back so the keys below reach it.
        writer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(writer.get()));

        enterPick(*writer, board, names[0], "Aces", 40);
        enterPick(*writer, board, names[1], "Bats", 30);
        // QTRY waits for the reader to catch up with the file.
        QTRY_COMPARE(rowOf(shown.players, best[1]), -1);
        QCOMPARE(rowOf(shown.players, best[0]), -1);
        // Row 0 of the reader's Bats roster now holds the player Bats just took.
        QCOMPARE(reader.findChild<QTableView *>("RosterTable")->model()->index(0, 1).data().toString(), names[1]);
        // Undoing Bats' pick and then picking for Cubs replaces the undone pick, so the reader has
        // nothing to redo.
        QTest::keyClick(writer.get(), Qt::Key_Z, Qt::ControlModifier);
        enterPick(*writer, board, names[2], "Cubs", 20);
        QTRY_COMPARE(rowOf(shown.players, best[2]), -1);
        // The undone player is back on the reader's board.
        QVERIFY(rowOf(shown.players, best[1]) >= 0);
        QCOMPARE(read.state().picks(), written.state().picks());
        QVERIFY(!reader.session()->undoStack().canRedo());
        QVERIFY2(checkInvariants(read).isEmpty(), qPrintable(checkInvariants(read)));
        QCOMPARE(reader.findChild<QTableView *>("PickLog")->model()->rowCount(), 2);
        QVERIFY2(shown.summary->text().startsWith("2 picks"), qPrintable(shown.summary->text()));

        writer.reset();
        QProcess pick;
        // The command-line tool records Dogs' pick after the writer has closed; names[3] was kept
        // because the writer's draft is gone.
        pick.start(DRAFT_TOOL, {"--data", demoTables(), "pick", "shared", names[3], "Dogs", "10"});
        QVERIFY(pick.waitForFinished(60000));
        QCOMPARE(pick.exitCode(), 0);
        QTRY_COMPARE(rowOf(shown.players, best[3]), -1);
        QCOMPARE(shown.players->model()->rowCount(), read.values().players.size() - 3);
        // The reader's chosen player and roster team are as they were before the tool's pick.
        QCOMPARE(shown.players->currentIndex().data(PlayerTableModel::PlayerRole).toInt(), best[5]);
        QCOMPARE(reader.findChild<QComboBox *>("RosterTeam")->currentText(), QStringLiteral("Bats"));
        QVERIFY(problemShown(reader).isEmpty());

        QMessageBox *offer = nullptr;
        // With no writer left the reader offers to write; Yes makes its journal writable.
        QTRY_VERIFY((offer = reader.findChild<QMessageBox *>("WriteOfferBox")));
        offer->button(QMessageBox::Yes)->click();
        QVERIFY(!reader.session()->draft().journal().isReadOnly());
        QCOMPARE(reader.session()->draft().state().picks().size(), 3);
        QCOMPARE(shown.players->currentIndex().data(PlayerTableModel::PlayerRole).toInt(), best[5]);
        // The session that now writes can undo the tool's pick.
        QVERIFY(reader.session()->undo());
        QVERIFY(problemShown(reader).isEmpty());
    }

    void snakeTakesTurns()
    {
        DraftWindow window;
        window.show();
        DraftSetup setup = namedAuction();
        setup.kind = DraftKind::Snake;
        QVERIFY(window.createDraft("snake", setup));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const Board board(window);
        // A snake draft has no prices, so the price box is off.
        QVERIFY(!board.price->isEnabled());
        const Draft &draft = window.session()->draft();
        // The team box starts at the team on the clock, Aces.
        QCOMPARE(board.team->currentText(), QStringLiteral("Aces"));
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(board.search, nameOf(draft, draft.values().bestFirst()[0]));
        QTest::keyClick(board.search, Qt::Key_Return);
        // Enter on the team records the pick without a price.
        QTest::keyClick(board.team, Qt::Key_Return);
        QCOMPARE(draft.state().picks().size(), 1);
        // The team box moves on to the next team on the clock.
        QCOMPARE(board.team->currentText(), QStringLiteral("Bats"));
        QVERIFY2(board.summary->text().contains("round 1, pick 2: Bats on the clock"),
                 qPrintable(board.summary->text()));
    }

    // A damaged draft is named once; the others open.
    void damagedDraftNamed()
    {
        DraftWindow window;
        QVERIFY(window.createDraft("good", namedAuction()));
        QFile bad(DraftFolder::fileOf("bad"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // 2048 bytes of one value make a file that is no draft.
        bad.write(QByteArray(2048, '\x7f'));
        bad.close();
        QVERIFY(!window.openDraft("bad"));
        const QString problem = problemShown(window);
        QVERIFY2(problem.startsWith("Draft file " + DraftFolder::fileOf("bad")), qPrintable(problem));
        // The damaged draft does not keep the good one from opening.
        QVERIFY(window.openDraft("good"));
    }

    // Without a data folder there are no drafts to find: the window says why,
    // at the start and on Draft ▸ Open, and goes on. --data would not help:
    // it chooses the tables, not the drafts' folder.
    void noDataFolder()
    {
        const QByteArray home = qgetenv("HOME");
        const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
        // Without HOME and with XDG_DATA_HOME empty there is no data folder to find.
        qunsetenv("HOME");
        qputenv("XDG_DATA_HOME", "");
        DraftWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Opening the last draft at the start fails and shows the reason.
        window.openLastDraft();
        QString problem = problemShown(window);
        QVERIFY2(problem.startsWith("HOME is not set"), qPrintable(problem));
        QVERIFY2(problem.contains("set XDG_DATA_HOME to the folder that keeps your drafts")
                     && !problem.contains("--data"),
                 qPrintable(problem));
        // Ctrl+O, Draft ▸ Open, shows the same reason.
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        problem = problemShown(window);
        QVERIFY2(problem.startsWith("HOME is not set"), qPrintable(problem));
        // No draft was opened, so there is no session.
        QCOMPARE(window.session(), nullptr);
    }

    void filtersAndChart()
    {
        DraftWindow window;
        window.show();
        QVERIFY(window.createDraft("filters", namedAuction()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const Board board(window);
        const Draft &draft = window.session()->draft();
        // Ctrl+1 filters the board to catchers; column 2 lists each player's positions.
        QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
        const int catchers = board.players->model()->rowCount();
        QVERIFY2(catchers > 24, qPrintable(QString::number(catchers)));
        // More than 24 catchers but fewer than a quarter of all players, so the filter has
        // narrowed the board.
        QVERIFY(catchers > 24 && catchers < draft.values().players.size() / 4);
        for (int row = 0; row < catchers; ++row)
            QVERIFY(board.players->model()->index(row, 2).data().toString().contains("C"));
        // Ctrl+0 clears the filter and shows every player again.
        QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(board.players->model()->rowCount(), draft.values().players.size());
        auto *chart = window.findChild<ScarcityChart *>();
        // The chart's first entry is the one a catcher's pick changes.
        const qreal catcherDollars = chart->dollarsLeft().first();
        const int best = [&] {
            for (int player : draft.values().bestFirst())
                if (draft.values().players[player].eligible.contains(Position::Catcher))
                    return player;
            return -1;
        }();
        // Aces take the best catcher for $20.
        enterPick(window, board, nameOf(draft, best), "Aces", 20);
        // The chart loses his value less $1, in whole dollars with cents dropped; the $20 paid
        // does not enter it.
        QCOMPARE(chart->dollarsLeft().first(),
                 catcherDollars - qreal((draft.values().valuation.values[best].dollars - 100) / 100));
    }

    // One page a position, written as PDF.
    void cheatSheetAsPdf()
    {
        auto draft = newDemoDraft("sheet");
        const QString file = m_home->path() + "/sheet.pdf";
        // The printer only writes a PDF file; no printer device is needed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        CheatSheet::print(*draft, printer);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = pdf.readAll();
        QVERIFY(content.startsWith("%PDF"));
        // Each page object's type ends in a newline, a space or '>', so "/Type /Pages" is not
        // counted; eight pages or more, one for each position.
        QVERIFY(content.count("/Type /Page\n") + content.count("/Type /Page ") + content.count("/Type /Page>") >= 8);
    }
};

QTEST_MAIN(DraftWindowTest)
#include "DraftWindowTest.moc"

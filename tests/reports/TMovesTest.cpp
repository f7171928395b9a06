/*
 * Tests the offseason-moves screen on a two-column table of moves and results written for each
 * test. createMovesTable fills BIGMOVES.DB with texts that moveOf and resultOf can rebuild from
 * the row index. verifyOnMove checks both memos against those texts, so each step can be asserted
 * by row number. init gives each test a fresh install and a message recorder. cleanup destroys all
 * forms and then requires that no message was recorded.
 */
#include "TestSupport.h"

#include "shell/Screens.h"
#include "platform/controls/TDBMemo.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/db/Database.h"
#include "platform/db/UserTables.h"
#include "platform/db/TTable.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/reports/TMoves.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

QString moveOf(int row) { return QString("Move %1").arg(row + 1); }

QString resultOf(int row)
{
    // The result sentence is repeated 20 times so the result memo needs a vertical scroll range,
    // which reopenedScreenShowsTheSameMove requires with maximum() > 0.
    return QString("Result of move %1.").arg(row + 1) + QString(" The club is better for it.").repeated(20);
}

// "BIGMOVES.DB" with `rows` moves: "Move 1" / "Result of move 1", ...
void createMovesTable(const TestInstall &install, int rows)
{
    QList<QVariantList> records;
    for (int row = 0; row < rows; ++row)
        records << QVariantList{moveOf(row), resultOf(row)};
    install.createTable("BIGMOVES.DB", {"\"Move\" TEXT", "\"Result\" TEXT"}, records);
}

} // namespace

// The offseason moves, one at a time.
class TMovesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;
    std::unique_ptr<MessageRecorder> messages;

    // The main screen first (closing it would end the program), then the moves.
    TMoves *createMoves()
    {
        Application::instance().addForm(std::make_unique<TForm>("MMenu", "Quillomet"));
        TMoves *moves = Application::instance().addForm(std::make_unique<TMoves>());
        Screens::show("MMenu");
        return moves;
    }

    static void verifyOnMove(TMoves *moves, int row)
    {
        // DBMemo1 shows the current record's Move and DBMemo2 its Result.
        QCOMPARE(moves->DBMemo1->toPlainText(), moveOf(row));
        QCOMPARE(moves->DBMemo2->toPlainText(), resultOf(row));
    }

private slots:
    void initTestCase() { Look::installFonts(); }
    void init()
    {
        install = std::make_unique<TestInstall>();
        messages = std::make_unique<MessageRecorder>();
    }
    void cleanup()
    {
        Application::instance().destroyForms();
        // The forms are destroyed first, so a message raised while they close also fails the test.
        QCOMPARE(messages->messages, QStringList());
        messages.reset();
        install.reset();
    }

    void stepsThroughTheMovesWithoutWrapping()
    {
        createMovesTable(*install, 4);
        TMoves *moves = createMoves();
        TDBNavigator *navigator = moves->DBNavigator1;
        auto enabled = [navigator](TDBNavigator::Button which) { return navigator->button(which)->isEnabled(); };

        verifyOnMove(moves, 0);
        // With 4 rows, First and Prior are off on the first record, and the first Next turns them
        // on; on row 3, Next and Last are off.
        QVERIFY(!enabled(TDBNavigator::nbFirst) && !enabled(TDBNavigator::nbPrior));
        navigator->button(TDBNavigator::nbNext)->click();
        verifyOnMove(moves, 1);
        QVERIFY(enabled(TDBNavigator::nbFirst) && enabled(TDBNavigator::nbPrior));
        navigator->button(TDBNavigator::nbLast)->click();
        verifyOnMove(moves, 3);
        QVERIFY(!enabled(TDBNavigator::nbNext) && !enabled(TDBNavigator::nbLast));
        // A BtnClick past either end leaves the record where it is, so the moves never wrap
        // around.
        navigator->BtnClick(TDBNavigator::nbNext);
        verifyOnMove(moves, 3);
        navigator->button(TDBNavigator::nbPrior)->click();
        verifyOnMove(moves, 2);
        navigator->button(TDBNavigator::nbFirst)->click();
        verifyOnMove(moves, 0);
        navigator->BtnClick(TDBNavigator::nbPrior);
        verifyOnMove(moves, 0);
    }

    void emptyTableLeavesTheMemosEmpty()
    {
        createMovesTable(*install, 0);
        TMoves *moves = createMoves();
        QCOMPARE(moves->DBMemo1->toPlainText(), QString());
        QCOMPARE(moves->DBMemo2->toPlainText(), QString());
        for (auto which : {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext, TDBNavigator::nbLast})
            QVERIFY(!moves->DBNavigator1->button(which)->isEnabled());
    }

    void typingInTheMemosChangesNothing()
    {
        createMovesTable(*install, 2);
        TMoves *moves = createMoves();
        Screens::show("Moves");
        // Once shown, the screen gives focus to DBMemo1.
        QCOMPARE(moves->focusWidget(), static_cast<QWidget *>(moves->DBMemo1));
        // Typing, deleting and Return in both memos must change nothing: the memos still show row
        // 0, the table stays in Browse, and the stored move reads back unchanged.
        for (TDBMemo *memo : {moves->DBMemo1, moves->DBMemo2}) {
            QTest::keyClicks(memo, "typed");
            QTest::keyClick(memo, Qt::Key_Backspace);
            QTest::keyClick(memo, Qt::Key_Delete);
            QTest::keyClick(memo, Qt::Key_Return);
        }
        verifyOnMove(moves, 0);
        QCOMPARE(moves->Table1->State(), TDataSetState::Browse);
        // The query reads the file itself rather than the table's cursor.
        QCOMPARE(install->query("BIGMOVES.DB", "SELECT Move FROM BIGMOVES").at(0).at(0).toString(), moveOf(0));
    }

    void reopenedScreenShowsTheSameMove()
    {
        createMovesTable(*install, 3);
        TMoves *moves = createMoves();
        Screens::show("Moves");
        // The screen moves to row 1 and scrolls the result memo to its end. After Button1 hides it
        // and it is shown again, both the record and the scroll position must be kept.
        moves->DBNavigator1->BtnClick(TDBNavigator::nbNext);
        QScrollBar *resultBar = moves->DBMemo2->verticalScrollBar();
        QVERIFY(resultBar->maximum() > 0);
        resultBar->setValue(resultBar->maximum());

        moves->Button1->click();
        QVERIFY(!moves->isVisible());
        Screens::show("Moves");
        verifyOnMove(moves, 1);
        QCOMPARE(resultBar->value(), resultBar->maximum());
    }

    void screenshots()
    {
        SKIP_UNLESS_SCREENSHOTS();
        createMovesTable(*install, 3);
        TMoves *moves = createMoves();
        Screens::show("Moves");
        QVERIFY(QTest::qWaitForWindowExposed(moves));
        QCoreApplication::processEvents();
        saveScreenshot(moves, "fixture-Moves");

        const QString share = qEnvironmentVariable("QUILLOMET_TEST_SHARE");
        if (share.isEmpty() || !QFile::exists(share + "/Baseball/BIGMOVES.DB"))
            QSKIP("the demo data is not built");
        // The forms are destroyed before the alias moves, so the new TMoves opens on the demo
        // BIGMOVES.DB.
        Application::instance().destroyForms();
        Database::setAliasPath(UserTables::alias, share + "/Baseball/");
        moves = createMoves();
        QVERIFY(!moves->DBMemo1->toPlainText().isEmpty());
        Screens::show("Moves");
        QVERIFY(QTest::qWaitForWindowExposed(moves));
        QCoreApplication::processEvents();
        saveScreenshot(moves, "demo-Moves");
    }
};

QTEST_MAIN(TMovesTest)
#include "TMovesTest.moc"

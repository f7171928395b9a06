/*
 * Checks the five list-report screens against the tables written by ListReportFixture. init writes
 * every report's table with 40 rows into a fresh install and starts recording messages. cleanup
 * destroys all forms and then requires that no message was recorded, so any message a test raises
 * fails it. Each test creates its report through listReport, often behind a main screen, and
 * compares the grid, memo, navigator, buttons and window with values recomputed from row numbers.
 * Data-driven tests use addReportRows to run once per report, and the demo-data and screenshot
 * tests skip when their environment is missing.
 */
#include "ListReportFixture.h"
#include "TestSupport.h"

#include "shell/Screens.h"
#include "platform/Failure.h"
#include "platform/controls/TDBGrid.h"
#include "platform/controls/TDBMemo.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/db/Database.h"
#include "platform/db/UserTables.h"
#include "platform/db/TTable.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/reports/ListReport.h"
#include "screens/reports/TextScreen.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Forty rows are enough for the grid to scroll, which reopenedReportShowsWhatItShowed checks with
// gridScroll > 0 after moving to row 38.
constexpr int fixtureRows = 40;

ListReport *createReport(const QString &instance)
{
    // listReport(instance) yields a factory; the form it makes is registered with the application,
    // and the form that comes back is cast to ListReport for the tests.
    return static_cast<ListReport *>(Application::instance().addForm(listReport(instance)()));
}

// The main screen under the reports: closing a report must uncover it, and
// closing the first screen would end the program.
void createMainScreen()
{
    // The name "MMenu" is what Screens::show looks up and what reopenedReportShowsWhatItShowed
    // expects as the active form.
    Application::instance().addForm(std::make_unique<TForm>("MMenu", "Quillomet"));
    Screens::show("MMenu");
}

void createAboutScreen(const QString &instance)
{
    if (instance == "About")
        Application::instance().addForm(std::make_unique<TAbout>());
    else
        Application::instance().addForm(std::make_unique<TAbpros>());
}

QString memoText(const ListReport *report) { return shownText(report->DBMemo1); }

// aboutButtonsOfAPairShowOneAboutScreen uses this count to prove that only one about screen
// exists.
int topLevelScreensNamed(const QString &instance)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == instance;
    return count;
}

// Adds one data row per report, named after its instance.
void addReportRows()
{
    QTest::addColumn<QString>("instance");
    for (const ReportUnderTest &report : reportsUnderTest())
        QTest::newRow(qPrintable(report.instance)) << report.instance;
}

} // namespace

// The five list reports: one design, five tables.
class ListReportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;
    std::unique_ptr<MessageRecorder> messages;

private slots:
    // The fonts are installed once for the whole case, before any report is laid out.
    void initTestCase() { Look::installFonts(); }

    void init()
    {
        install = std::make_unique<TestInstall>();
        messages = std::make_unique<MessageRecorder>();
        // Every test starts with every table, so any report can be created; a test that needs
        // other contents rewrites one table afterwards.
        for (const ReportUnderTest &report : reportsUnderTest())
            createReportTable(*install, report, fixtureRows);
    }

    void cleanup()
    {
        // The forms are destroyed before the check, so a message raised while they close also
        // fails the test.
        Application::instance().destroyForms();
        QCOMPARE(messages->messages, QStringList());
        messages.reset();
        install.reset();
    }

    void opensItsTableOnTheFirstPlayer_data() { addReportRows(); }
    void opensItsTableOnTheFirstPlayer()
    {
        QFETCH(QString, instance);
        const ReportUnderTest &expected = reportUnderTest(instance);
        ListReport *report = createReport(instance);

        QCOMPARE(report->objectName(), instance);
        QCOMPARE(report->Table1->Declaration().tableName, expected.tableFile);
        QVERIFY(report->Table1->ReadOnly());
        // The memo shows row 0's write-up, so the table opened on its first record.
        QCOMPARE(memoText(report), writeUpOf(instance, 0));
        QVERIFY(report->DBMemo1->isReadOnly());

        TDBGridModel *model = report->DBGrid1->gridModel();
        QCOMPARE(model->rowCount(), fixtureRows);
        QCOMPARE(model->columnCount(), expected.gridFields.size());
        // Text in every column of row 0 shows that each grid column is bound to a field the
        // fixture filled.
        for (int section = 0; section < model->columnCount(); ++section)
            QVERIFY2(!model->index(0, section).data().toString().isEmpty(), "a column shows no field");
        QCOMPARE(model->currentRow(), 0);

        QCOMPARE(report->Button1->text(), QString("Main Menu"));
    }

    void topListComesInRankOrder()
    {
        ListReport *report = createReport("tp98");
        TDBGridModel *model = report->DBGrid1->gridModel();
        // tp98 stores its rows in reverse and its first column is Rank, so row r showing r + 1
        // proves the grid follows the key.
        for (int row = 0; row < 5; ++row)
            QCOMPARE(model->index(row, 0).data().toInt(), row + 1);
    }

    void missingFieldFailsCreation_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("field");
        QTest::newRow("write-up") << "tp98" << "Comment";
        QTest::newRow("grid column") << "Breakpit" << "WHIP";
    }
    void missingFieldFailsCreation()
    {
        QFETCH(QString, instance);
        QFETCH(QString, field);
        // The table is rewritten with 3 rows and without the named field; just building the
        // report, without showing it, must throw a Failure that names the field.
        createReportTable(*install, reportUnderTest(instance), 3, field);
        try {
            listReport(instance)();
            QFAIL("the report was created without its field");
        } catch (const Failure &failure) {
            QVERIFY2(failure.text().contains(field), qPrintable(failure.text()));
        }
    }

    void navigatorStopsAtTheEnds_data() { addReportRows(); }
    void navigatorStopsAtTheEnds()
    {
        QFETCH(QString, instance);
        ListReport *report = createReport(instance);
        TDBNavigator *navigator = report->DBNavigator1;
        auto enabled = [navigator](TDBNavigator::Button which) { return navigator->button(which)->isEnabled(); };

        // On the first record First and Prior are off while Next and Last are on, and a BtnClick
        // on the disabled Prior must leave the record where it is.
        QVERIFY(!enabled(TDBNavigator::nbFirst) && !enabled(TDBNavigator::nbPrior));
        QVERIFY(enabled(TDBNavigator::nbNext) && enabled(TDBNavigator::nbLast));
        navigator->BtnClick(TDBNavigator::nbPrior);
        QCOMPARE(memoText(report), writeUpOf(instance, 0));

        int steps = 0;
        // Next is clicked while it stays enabled. The bound of fixtureRows + 1 clicks stops the
        // loop if Next never turns off.
        while (enabled(TDBNavigator::nbNext) && steps <= fixtureRows) {
            navigator->button(TDBNavigator::nbNext)->click();
            ++steps;
        }
        // Next stays enabled on the last record: 39 clicks reach row 39, and only the 40th, which
        // tries to pass the end, turns it off.
        QCOMPARE(steps, fixtureRows);   // the last step finds the end
        QCOMPARE(memoText(report), writeUpOf(instance, fixtureRows - 1));
        QVERIFY(!enabled(TDBNavigator::nbLast));
        // A BtnClick past the end must leave both the memo and the grid's current row on row 39.
        navigator->BtnClick(TDBNavigator::nbNext);
        QCOMPARE(memoText(report), writeUpOf(instance, fixtureRows - 1));
        QCOMPARE(report->DBGrid1->currentIndex().row(), fixtureRows - 1);

        navigator->button(TDBNavigator::nbFirst)->click();
        QCOMPARE(memoText(report), writeUpOf(instance, 0));
        QCOMPARE(report->DBGrid1->currentIndex().row(), 0);
    }

    void emptyTableDisablesTheNavigator()
    {
        // With Breakbat rewritten empty, the grid keeps all its columns but has no rows, the memo
        // is empty, every navigator button is off, and showing the report must still expose its
        // window.
        createReportTable(*install, reportUnderTest("Breakbat"), 0);
        ListReport *report = createReport("Breakbat");
        QCOMPARE(report->DBGrid1->gridModel()->rowCount(), 0);
        QCOMPARE(report->DBGrid1->gridModel()->columnCount(), reportUnderTest("Breakbat").gridFields.size());
        QCOMPARE(memoText(report), QString());
        for (auto which : {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext, TDBNavigator::nbLast})
            QVERIFY(!report->DBNavigator1->button(which)->isEnabled());
        createMainScreen();
        Screens::show("Breakbat");
        QVERIFY(QTest::qWaitForWindowExposed(report));
    }

    void gridMovesTheMemo()
    {
        createMainScreen();
        ListReport *report = createReport("pitpros");
        Screens::show("pitpros");
        TDBGrid *grid = report->DBGrid1;
        // Once shown, the report gives focus to the grid.
        QCOMPARE(report->focusWidget(), grid);

        const QModelIndex third = grid->gridModel()->index(2, 3);
        // A click on row 2 moves the table to its third record; column 3 is just a cell to hit.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(third).center());
        QCOMPARE(memoText(report), writeUpOf("pitpros", 2));
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(memoText(report), writeUpOf("pitpros", 3));
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(memoText(report), writeUpOf("pitpros", 1));
        QVERIFY(report->DBNavigator1->button(TDBNavigator::nbPrior)->isEnabled());
        QTest::keyClick(grid, Qt::Key_PageDown);
        // PageDown moves by a page whose size depends on the grid's height, so the test reads
        // RecNo back and checks that the memo followed it and that the move went past row 2.
        QCOMPARE(memoText(report), writeUpOf("pitpros", report->Table1->RecNo()));
        QVERIFY(report->Table1->RecNo() > 2);
    }

    void longWriteUpCanBeReadToTheEnd_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("scrollBar");
        // For tp98 the scroll bar stays hidden and the end is reached with the caret; for Breakbat
        // the bar is visible. In both, Ctrl+End must scroll to the maximum without changing the
        // text.
        QTest::newRow("by the caret") << "tp98" << false;
        QTest::newRow("by the scroll bar") << "Breakbat" << true;
    }
    void longWriteUpCanBeReadToTheEnd()
    {
        QFETCH(QString, instance);
        QFETCH(bool, scrollBar);
        createMainScreen();
        ListReport *report = createReport(instance);
        Screens::show(instance);
        QVERIFY(QTest::qWaitForWindowExposed(report));
        QScrollBar *bar = report->DBMemo1->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the write-up fits its memo");
        QCOMPARE(bar->isVisible(), scrollBar);
        QTest::keyClick(report->DBMemo1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(memoText(report), writeUpOf(instance, 0));
    }

    void reopenedReportShowsWhatItShowed()
    {
        createMainScreen();
        ListReport *report = createReport("Prospec");
        Screens::show("Prospec");
        // Last then Prior lands on row 38 (0-based), far enough down that the grid has scrolled.
        report->DBNavigator1->BtnClick(TDBNavigator::nbLast);
        report->DBNavigator1->BtnClick(TDBNavigator::nbPrior);
        QScrollBar *memoBar = report->DBMemo1->verticalScrollBar();
        QVERIFY(memoBar->maximum() > 0);
        // Half of the memo's range, so a reset to 0 and a jump to the end would both show up as a
        // difference.
        memoBar->setValue(memoBar->maximum() / 2);
        const int memoScroll = memoBar->value();
        const int gridScroll = report->DBGrid1->verticalScrollBar()->value();
        QVERIFY(gridScroll > 0);

        // Button1 ("Main Menu") hides the report and makes MMenu active. Showing the report again
        // must bring back the record, the grid row and both scroll positions.
        report->Button1->click();
        QVERIFY(!report->isVisible());
        QCOMPARE(Application::instance().activeForm()->objectName(), QString("MMenu"));
        Screens::show("Prospec");

        QVERIFY(report->isVisible());
        QCOMPARE(report->Table1->RecNo(), fixtureRows - 2);
        QCOMPARE(memoText(report), writeUpOf("Prospec", fixtureRows - 2));
        QCOMPARE(memoBar->value(), memoScroll);
        QCOMPARE(report->DBGrid1->verticalScrollBar()->value(), gridScroll);
        QCOMPARE(report->DBGrid1->currentIndex().row(), fixtureRows - 2);
    }

    void aboutButtonsOfAPairShowOneAboutScreen_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("about");
        QTest::newRow("prospects") << "Prospec" << "pitpros" << "Abpros";
        QTest::newRow("breakout") << "Breakbat" << "Breakpit" << "About";
    }
    void aboutButtonsOfAPairShowOneAboutScreen()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, about);
        createMainScreen();
        ListReport *firstReport = createReport(first);
        ListReport *secondReport = createReport(second);
        // Each pair shares one about screen: Prospec and pitpros use Abpros (TAbpros), Breakbat
        // and Breakpit use About (TAbout).
        createAboutScreen(about);

        Screens::show(first);
        firstReport->Button2->click();
        TForm *aboutScreen = Screens::find(about);
        QVERIFY(aboutScreen->isVisible());
        QCOMPARE(Application::instance().activeForm(), aboutScreen);
        QVERIFY(firstReport->isVisible());

        Screens::show(second);
        // The second report's About button must reuse the same screen: it ends up on top of the
        // stack and only one top-level widget carries the name.
        secondReport->Button2->click();
        QCOMPARE(Application::instance().stack().last(), aboutScreen);
        QCOMPARE(topLevelScreensNamed(about), 1);

        // "Main Menu" hides the list only.
        firstReport->Button1->click();
        // Once both reports are hidden through Main Menu, the about screen must still be visible.
        secondReport->Button1->click();
        QVERIFY(!firstReport->isVisible());
        QVERIFY(!secondReport->isVisible());
        QVERIFY(aboutScreen->isVisible());
    }

    void windowScrollBarsWhenSmall_data()
    {
        addReportRows();
    }
    void windowScrollBarsWhenSmall()
    {
        QFETCH(QString, instance);
        ListReport *report = createReport(instance);
        // At 435 by 300 the window's scroll area needs a horizontal bar; whether it also needs a
        // vertical one depends on the report's height.
        report->resize(435, 300);
        report->show();
        QVERIFY(QTest::qWaitForWindowExposed(report));
        auto *area = report->findChild<QScrollArea *>();
        QVERIFY(area->horizontalScrollBar()->isVisible());
        // The hitting prospects never show a vertical one.
        QCOMPARE(area->verticalScrollBar()->isVisible(), instance != "Prospec");
    }

    void opensOnTheDemoData_data() { addReportRows(); }
    void opensOnTheDemoData()
    {
        QFETCH(QString, instance);
        // The demo folder comes from QUILLOMET_TEST_SHARE; the test skips when that is unset or
        // when the report's table is not there.
        const QString share = qEnvironmentVariable("QUILLOMET_TEST_SHARE");
        const QString folder = share + "/Baseball/";
        if (share.isEmpty() || !QFile::exists(folder + reportUnderTest(instance).tableFile))
            QSKIP("the demo data is not built");
        Database::setAliasPath(UserTables::alias, folder);
        createMainScreen();
        ListReport *report = createReport(instance);
        QVERIFY(report->DBGrid1->gridModel()->recordCount() > 0);
        QVERIFY(!memoText(report).isEmpty());
        Screens::show(instance);
        QVERIFY(QTest::qWaitForWindowExposed(report));
        // Pending events are processed so the layout settles before the grid's horizontal range is
        // read; a maximum of 0 means nothing can scroll sideways.
        QCoreApplication::processEvents();
        // Every column fits inside the grid at its designed size.
        QCOMPARE(report->DBGrid1->horizontalScrollBar()->maximum(), 0);
    }

    // Each report shown maximized and restored on the fixture, empty, and on
    // the demo data where the build made it.
    void screenshots()
    {
        SKIP_UNLESS_SCREENSHOTS();
        createMainScreen();
        const auto shoot = [](ListReport *report, const QString &name) {
            Screens::show(report->objectName());
            QVERIFY(QTest::qWaitForWindowExposed(report));
            QCoreApplication::processEvents();
            saveScreenshot(report, name);
        };
        for (const ReportUnderTest &underTest : reportsUnderTest()) {
            ListReport *report = createReport(underTest.instance);
            shoot(report, "fixture-" + underTest.instance);
            // showNormal and then a resize to the small size give the restored shot after the
            // maximized one.
            report->showNormal();
            report->resize(435, 300);
            QCoreApplication::processEvents();
            saveScreenshot(report, "fixture-restored-" + underTest.instance);
        }
        // The forms are destroyed before Breakbat is rewritten empty, so the new report opens on
        // the new table.
        Application::instance().destroyForms();
        createReportTable(*install, reportUnderTest("Breakbat"), 0);
        createMainScreen();
        shoot(createReport("Breakbat"), "fixture-empty-Breakbat");

        const QString share = qEnvironmentVariable("QUILLOMET_TEST_SHARE");
        if (share.isEmpty() || !QFile::exists(share + "/Baseball/TOP98.DB"))
            QSKIP("the demo data is not built");
        // The alias now points at the demo folder, so the forms are destroyed and the main screen
        // is rebuilt before each report is reopened there.
        Database::setAliasPath(UserTables::alias, share + "/Baseball/");
        Application::instance().destroyForms();
        createMainScreen();
        for (const ReportUnderTest &underTest : reportsUnderTest())
            shoot(createReport(underTest.instance), "demo-" + underTest.instance);
    }
};

QTEST_MAIN(ListReportTest)

#include "ListReportTest.moc"

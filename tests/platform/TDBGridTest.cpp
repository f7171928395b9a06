/*
 * Builds a PLAYERS table, a navigator and a TDBGrid in one window, then checks the grid's model
 * against the table. It checks columns, titles, null values, reading rows in blocks, and column
 * widths from titles and values. It also checks that the current row and its marker follow the
 * table when the navigator, keys or mouse move it. Other tests check that the grid's keys never
 * change a writable table, and that records posted through the table appear in the grid. The open
 * helper sets up the shared members; cleanup tears them down in an order where the window and its
 * child controls go before the source and table.
 */
#include "TestSupport.h"

#include "platform/controls/TDBGrid.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/controls/TDataSource.h"
#include "platform/db/TTable.h"
#include "platform/forms/Look.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTest>

#include <memory>

namespace {

// Id is the key; Team is left null for some rows by players().
const QStringList playerColumns = {"\"Id\" INTEGER PRIMARY KEY", "\"Name\" VARCHAR(12)", "\"Team\" VARCHAR(3)",
                                   "\"Avg\" REAL", "\"Note\" TEXT"};

// Rows stored in reverse key order: the grid must show them by key.
QList<QVariantList> players(int count)
{
    // For a count of 3 the rows come out as ids 3, 2, 1, so a grid showing 1, 2, 3 proves it
    // follows the key. Team is null when the id is a multiple of 7, and Avg is the id over ten, so
    // id 3 gives 0.3.
    QList<QVariantList> rows;
    for (int id = 1; id <= count; ++id)
        rows.prepend({id, QString("NAME%1").arg(id), id % 7 ? QVariant("ABC") : QVariant(), id / 10.0, "note"});
    return rows;
}

// Rows are zero-based and shown in key order, so row 0 holds id 1, NAME1.
QString nameAt(int row) { return QString("NAME%1").arg(row + 1); }

} // namespace

// The grid over a table: its model, and how it and the table follow each other.
class TDBGridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;
    std::unique_ptr<TTable> table;
    std::unique_ptr<TDataSource> source;
    std::unique_ptr<QWidget> window;
    TDBGrid *grid = nullptr;
    TDBNavigator *navigator = nullptr;

    // A shown grid of 300 x 200 pixels over PLAYERS.DB, with a navigator.
    void open(int rows, bool readOnly = true)
    {
        // The table is created fresh for each test, since init makes a new TestInstall.
        install->createTable("PLAYERS.DB", playerColumns, players(rows));
        table = std::make_unique<TTable>();
        table->Open({.databaseName = "Baseball", .tableName = "PLAYERS.DB", .readOnly = readOnly});
        source = std::make_unique<TDataSource>();
        source->SetDataSet(table.get());
        window = std::make_unique<QWidget>();
        window->resize(320, 260);
        navigator = new TDBNavigator(window.get());
        navigator->setGeometry(0, 0, 120, 25);
        navigator->SetDataSource(source.get());
        grid = new TDBGrid(window.get());
        grid->setGeometry(0, 30, 300, 200);
        grid->setFont(Look::sansFont(16));
        // Name has a designed width of 90; Team and Avg have none and are sized by the grid.
        grid->SetColumns({{"Name", 90}, {"Team"}, {"Avg"}});
        grid->SetDataSource(source.get());
        window->show();
        grid->setFocus();
        // Waiting for exposure lets the grid lay itself out before any geometry is read.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    int currentRow() const { return grid->currentIndex().row(); }

    // The row of the current record is the grid's current row, carries the
    // only marker and lies in view.
    void verifyGridOnRecord(int row)
    {
        // RecNo is zero-based here, the same as the grid's row.
        QCOMPARE(table->RecNo(), row);
        QCOMPARE(table->FieldByName("Name").asText(), nameAt(row));
        QCOMPARE(currentRow(), row);
        // The vertical header carries the marker: the loop checks that only the current row shows
        // TDBGridModel::indicator.
        TDBGridModel *model = grid->gridModel();
        for (int r = 0; r < model->rowCount(); ++r)
            QCOMPARE(model->headerData(r, Qt::Vertical).toString(),
                     r == row ? TDBGridModel::indicator : QString());
        // The current cell's rectangle must lie inside the viewport, so the grid has scrolled to
        // it.
        const QRect place = grid->visualRect(grid->currentIndex());
        QVERIFY2(grid->viewport()->rect().contains(place), "the current row is out of view");
    }

    int tableRowsOnDisk() const
    {
        // Counts rows through a separate query, so it reports the file and not the grid's model.
        return install->query("PLAYERS.DB", "SELECT COUNT(*) FROM PLAYERS").at(0).at(0).toInt();
    }

private slots:
    void initTestCase() { Look::installFonts(); }
    void init() { install = std::make_unique<TestInstall>(); }
    void cleanup()
    {
        // The window goes first, taking the grid and navigator with it, while the source and table
        // they were given still exist.
        window.reset();
        source.reset();
        table.reset();
        install.reset();
    }

    void modelPassesTheModelTester()
    {
        // The model is built and watched before the table opens, so the tester sees every change
        // from the empty state on.
        install->createTable("PLAYERS.DB", playerColumns, players(150));
        table = std::make_unique<TTable>();
        const TableDeclaration players{.databaseName = "Baseball", .tableName = "PLAYERS.DB"};
        source = std::make_unique<TDataSource>();
        TDBGridModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The tester would fetch inside its own reset handler, before it has
        // noted the end of the reset; the test fetches instead.
        tester.setUseFetchMore(false);
        // Missing is not a column of PLAYERS, so the model is tested with a field it cannot find.
        model.SetFields({"Name", "Team", "Avg", "Missing"});
        model.SetDataSource(source.get());
        source->SetDataSet(table.get());
        table->Open(players);
        // Moving to the last record makes the model hold all 150 rows.
        table->Last();
        QCOMPARE(model.rowCount(), 150);
        table->First();
        table->MoveTo(70);
        table->Close();
        // Closing the table empties the model.
        QCOMPARE(model.rowCount(), 0);
        table->Open(players);
        // After reopening, rows arrive only through these fetches, since the tester was told not
        // to fetch.
        while (model.canFetchMore(QModelIndex()))
            model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 150);
    }

    void showsTheTableInItsOwnOrder()
    {
        open(10);
        TDBGridModel *model = grid->gridModel();
        QCOMPARE(model->columnCount(), 3);
        const QStringList titles = {"Name", "Team", "Avg"};
        for (int section = 0; section < titles.size(); ++section)
            QCOMPARE(model->headerData(section, Qt::Horizontal).toString(), titles[section]);
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(model->index(0, 0).data().toString(), QString("NAME1"));
        QCOMPARE(model->index(9, 0).data().toString(), QString("NAME10"));
        // Row 6 is id 7, whose Team is null.
        QCOMPARE(model->index(6, 1).data().toString(), QString());   // a null shows empty
        // Row 2 is id 3, whose Avg is 0.3.
        QCOMPARE(model->index(2, 2).data().toString(), QString("0.3"));
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(grid->horizontalHeader()->isVisible());
        // The narrow vertical header holds only the row marker.
        QCOMPARE(grid->verticalHeader()->width(), 11);
        verifyGridOnRecord(0);
    }

    void readsRowsInBlocksAsNeeded()
    {
        open(400);
        TDBGridModel *model = grid->gridModel();
        // With 400 rows, the first read must stop short of the table's end, although recordCount
        // already knows the full count.
        QVERIFY2(model->rowCount() < 400, "the whole table was read at once");
        QCOMPARE(model->recordCount(), 400);
        // Moving to the last record makes the model read up to row 399.
        table->Last();
        QCOMPARE(model->rowCount(), 400);
        QCOMPARE(model->index(399, 0).data().toString(), nameAt(399));
        verifyGridOnRecord(399);
    }

    void followsTheNavigator()
    {
        open(60);
        navigator->BtnClick(TDBNavigator::nbNext);
        verifyGridOnRecord(1);
        navigator->BtnClick(TDBNavigator::nbLast);
        verifyGridOnRecord(59);
        navigator->BtnClick(TDBNavigator::nbPrior);
        verifyGridOnRecord(58);
        navigator->BtnClick(TDBNavigator::nbFirst);
        verifyGridOnRecord(0);
    }

    void stepKeysMoveTheTable_data()
    {
        // Each row gives a start record, a key, the record expected after it, and the BOF and EOF
        // flags expected afterwards.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("bof");
        QTest::addColumn<bool>("eof");
        QTest::newRow("down") << 0 << int(Qt::Key_Down) << 1 << false << false;
        QTest::newRow("up") << 5 << int(Qt::Key_Up) << 4 << false << false;
        // At either end the record stays put and only the end flag is set, which disables the
        // matching navigator button.
        QTest::newRow("up on the first row") << 0 << int(Qt::Key_Up) << 0 << true << false;
        QTest::newRow("down on the last row") << 29 << int(Qt::Key_Down) << 29 << false << true;
    }

    void stepKeysMoveTheTable()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(bool, bof);
        QFETCH(bool, eof);
        open(30);
        table->MoveTo(start);
        QTest::keyClick(grid, Qt::Key(key));
        verifyGridOnRecord(row);
        QCOMPARE(table->Bof(), bof);
        QCOMPARE(table->Eof(), eof);
        QCOMPARE(navigator->button(TDBNavigator::nbPrior)->isEnabled(), !bof);
        QCOMPARE(navigator->button(TDBNavigator::nbNext)->isEnabled(), !eof);
    }

    void pageKeysMoveByPagesAndStopAtTheEnds()
    {
        open(30);
        QTest::keyClick(grid, Qt::Key_PageDown);
        // The length of a page comes from the view's height, so it is read from the first press
        // instead of being fixed. For example, a page of 8 rows gives 30 / 8 + 1 = 4 more presses,
        // enough to reach row 29 from row 8.
        const int page = table->RecNo();
        QVERIFY2(page > 1, "page down moved a single row");
        verifyGridOnRecord(page);
        for (int i = 0; i < 30 / page + 1; ++i)
            QTest::keyClick(grid, Qt::Key_PageDown);
        verifyGridOnRecord(29);
        QVERIFY(table->Eof());
        QTest::keyClick(grid, Qt::Key_PageUp);
        // From the last row, one page up moves by the same page length.
        verifyGridOnRecord(29 - page);
        for (int i = 0; i < 30 / page + 1; ++i)
            QTest::keyClick(grid, Qt::Key_PageUp);
        verifyGridOnRecord(0);
        QVERIFY(table->Bof());
    }

    void clickMovesTheTable()
    {
        open(10);
        const QModelIndex cell = grid->gridModel()->index(3, 1);
        // A click in the middle of row 3's Team cell moves the table to record 3.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        verifyGridOnRecord(3);
        // Away from both ends, the First and Last buttons are both enabled.
        QVERIFY(navigator->button(TDBNavigator::nbFirst)->isEnabled());
        QVERIFY(navigator->button(TDBNavigator::nbLast)->isEnabled());
    }

    void noKeyEditsInsertsOrDeletes()
    {
        // A writable table: the grid alone must keep it unchanged.
        open(5, false);
        // Starting on the last record, the two Down presses run into the end.
        table->Last();
        // The keys cover insert, delete, edit and typing keys, and each must leave the table
        // unchanged.
        const QList<int> keys = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Return,
                                 Qt::Key_F2, Qt::Key_N, Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Down};
        for (int key : keys)
            QTest::keyClick(grid, Qt::Key(key));
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClicks(grid, "NAME1");
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->currentIndex()).center());

        // The grid never put the table into an edit or insert state, the record did not move, and
        // the file still holds the five original names.
        QCOMPARE(table->State(), TDataSetState::Browse);
        verifyGridOnRecord(4);
        QCOMPARE(grid->gridModel()->rowCount(), 5);
        QCOMPARE(tableRowsOnDisk(), 5);
        const auto names = install->query("PLAYERS.DB", "SELECT Name FROM PLAYERS ORDER BY Id");
        for (int row = 0; row < 5; ++row)
            QCOMPARE(names.at(row).at(0).toString(), nameAt(row));
    }

    void emptyTableShowsTheTitleRowOnly()
    {
        open(0);
        TDBGridModel *model = grid->gridModel();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->columnCount(), 3);
        // With no records there is no current row, reported as -1.
        QCOMPARE(model->currentRow(), -1);
        QVERIFY(!grid->currentIndex().isValid());
        QVERIFY(grid->horizontalHeader()->isVisible());
        // Step and page keys on an empty grid must add nothing to the table.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_PageDown);
        QVERIFY(table->IsEmpty());
        QCOMPARE(tableRowsOnDisk(), 0);
    }

    void columnsTakeTheirWidthOrFitTitleAndValues()
    {
        // Declared widths far beyond the values: the values count, not the type.
        QList<QVariantList> rows;
        // Row 90 holds the only long value; the first check after showing expects only SHORT to
        // count, so that row is not read yet.
        for (int i = 0; i < 100; ++i)
            rows.append({i == 90 ? "A VALUE READ LATE, LONGER" : "SHORT", "AB", 0.25});
        install->createTable("WIDTHS.DB", {"\"Wide\" VARCHAR(40)", "\"Narrow\" VARCHAR(40)", "\"A Long Title\" REAL"},
                             rows);
        TTable widths;
        widths.Open({.databaseName = "Baseball", .tableName = "WIDTHS.DB", .readOnly = false});
        TDataSource widthSource;
        widthSource.SetDataSet(&widths);
        TDBGrid widthGrid;
        widthGrid.setFont(Look::sansFont(16));
        widthGrid.SetTitleFont(Look::sansFont(11));
        // The fourth column repeats Wide with a designed width of 35.
        widthGrid.SetColumns({{"Wide"}, {"Narrow"}, {"A Long Title"}, {"Wide", 35}});
        widthGrid.SetDataSource(&widthSource);
        // Hidden, the grid measures nothing; shown, it sizes its columns.
        QCOMPARE(widthGrid.columnWidth(0), widthGrid.horizontalHeader()->defaultSectionSize());
        widthGrid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widthGrid));
        const QFontMetrics cells = widthGrid.fontMetrics();
        const QFontMetrics titles = widthGrid.horizontalHeader()->fontMetrics();
        // A column fits a text when it is wider than the text's advance, but by less than 16
        // pixels.
        const auto fits = [&](int section, const QFontMetrics &metrics, const QString &text) {
            const int width = widthGrid.columnWidth(section);
            return width > metrics.horizontalAdvance(text) && width < metrics.horizontalAdvance(text) + 16;
        };
        QVERIFY(fits(0, cells, "SHORT"));
        // Narrow's values are only AB, so its title decides the width, measured in the header's
        // font.
        QVERIFY(fits(1, titles, "Narrow"));
        QVERIFY(fits(2, titles, "A Long Title"));
        // A designed width is the cell's, with the grid line beside it.
        const auto cellWidth = [&](int section) { return widthGrid.visualRect(widthGrid.model()->index(0, section)).width(); };
        QCOMPARE(cellWidth(3), 35);
        // The column is one pixel wider than the designed 35, for the grid line.
        QCOMPARE(widthGrid.columnWidth(3), 35 + 1);

        // Rows read later widen a column to their values.
        widths.Last();
        QVERIFY(fits(0, cells, "A VALUE READ LATE, LONGER"));
        QCOMPARE(cellWidth(3), 35);
    }

    void gridIsWhiteWithGreyLinesOnAnyWindow()
    {
        open(3);
        // A green window background shows whether the grid paints its own white cells or lets the
        // window colour through.
        QPalette green = window->palette();
        green.setColor(QPalette::Window, QColor(0, 128, 0));
        window->setPalette(green);
        window->setAutoFillBackground(true);
        const QImage image = grid->grab().toImage();
        // The grab covers the whole grid including headers, so points are offset by the viewport's
        // place within it.
        const QPoint origin = grid->viewport()->geometry().topLeft();
        const int rowHeight = grid->rowHeight(0);
        // Past the last column; the line under the first row.
        const int pastLastColumn = grid->columnViewportPosition(2) + grid->columnWidth(2) + 10;
        QCOMPARE(image.pixelColor(origin + QPoint(pastLastColumn, rowHeight / 2)), QColor(Qt::white));
        const QColor line = image.pixelColor(origin + QPoint(5, rowHeight - 1));
        // The pixel on the first row's bottom line must be grey, with equal red, green and blue
        // values below 255.
        QVERIFY2(line.red() == line.green() && line.green() == line.blue() && line.red() < 255,
                 qPrintable(line.name()));
    }

    void valuesWiderThanTheirColumnAreFitted()
    {
        // The one row holds a 15-letter last name, set in a 16-point font inside a 90-pixel
        // column.
        install->createTable("NARROW.DB", {"\"Code\" VARCHAR(1)", "\"Last Name\" VARCHAR(15)"},
                             {{"R", "WOJCIECHOWSKIJR"}});
        table = std::make_unique<TTable>();
        table->Open({.databaseName = "Baseball", .tableName = "NARROW.DB", .readOnly = false});
        source = std::make_unique<TDataSource>();
        source->SetDataSet(table.get());
        window = std::make_unique<QWidget>();
        grid = new TDBGrid(window.get());
        grid->setGeometry(0, 0, 300, 100);
        grid->setFont(Look::sansFont(16));
        grid->SetTitleFont(Look::sansFont(11));
        grid->SetColumns({{"Code", 24}, {"Last Name", 90}});
        grid->SetDataSource(source.get());
        // The grid is left with no current index when it is shown.
        grid->setCurrentIndex(QModelIndex());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // The cell is trimmed by one pixel at the right and bottom to leave out the grid line
        // before the check.
        const QRect cell = grid->visualRect(grid->gridModel()->index(0, 1)).adjusted(0, 0, -1, -1);
        QVERIFY(textClearOfEdges(grid->viewport(), cell));
    }

    void postedRecordsShowInTheGrid()
    {
        open(5, false);
        table->MoveTo(2);
        table->Edit();
        table->SetFieldText("Name", "CHANGED");
        table->Post();
        // An edit posted through the table shows in the grid's row 2 without any further call.
        QCOMPARE(grid->gridModel()->index(2, 0).data().toString(), QString("CHANGED"));

        table->Insert();
        table->SetFieldText("Name", "NEWCOMER");
        table->Post();
        // The new record goes to the row matching its place in key order, and the grid's current
        // row follows it there.
        QCOMPARE(grid->gridModel()->recordCount(), 6);
        QCOMPARE(grid->gridModel()->currentRow(), table->RecNo());
        QCOMPARE(grid->gridModel()->index(table->RecNo(), 0).data().toString(), QString("NEWCOMER"));
    }
};

QTEST_MAIN(TDBGridTest)
#include "TDBGridTest.moc"

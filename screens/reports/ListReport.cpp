/*
 * Builds the five read-only player list screens from one table of settings rows. reports() holds
 * the rows, and listReport() returns a factory that finds a row by instance name and constructs a
 * ListReport from it. The constructor sets the window placement, colour and font first.
 * openTable() then opens the row's table through a data source that names every grid column plus
 * the write-up field. Last, createControls() binds the navigator, memo and grid to that same data
 * source and sizes the client area to the union of all control rectangles.
 */
#include "screens/reports/ListReport.h"

#include "shell/Screens.h"
#include "platform/Failure.h"
#include "platform/controls/TDBMemo.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/db/UserTables.h"
#include "platform/forms/Look.h"

#include <QPushButton>

namespace {

// Every list report restores to this size.
constexpr QSize restoredSize{435, 300};

// The top 98 list shows large print throughout; the other lists a smaller
// screen font, large cells and a large write-up.
constexpr ListReportFonts top98Fonts{.screen = 19, .cells = 19, .titles = 19, .memo = 13, .memoBold = true};
// Top 98 uses one 19-pixel size for screen, cells and titles with a bold 13-pixel memo. The other
// four reports share this row, so changing it changes all of them at once.
constexpr ListReportFonts listFonts{.screen = 11, .cells = 16, .titles = 11, .memo = 16, .memoBold = false};

// Built once, on the first call, as a function-local static and handed out by reference, so every
// factory reads the same rows. listReport() takes the first row whose instance matches, so each
// instance must appear only once. Fields a row leaves out, such as aboutCaption, aboutScreen and
// about on the Top 98 row, are zero-initialised to null pointers and a null rectangle.
const QVector<ListReportSettings> &reports()
{
    static const QVector<ListReportSettings> rows = {
        {
            .instance = "tp98",
            .caption = "Top 98 for 1998",
            .color = Look::navy,
            .tableFile = "TOP98.DB",
            .writeUpField = "Comment",
            .columns = {{"Rank"}, {"First Name"}, {"Last Name"}, {"Position"}},
            .fonts = top98Fonts,
            .memoScrollBar = false,
            .navigator = {32, 8, 184, 25},
            .memo = {32, 32, 329, 89},
            .grid = {32, 120, 521, 305},
            .mainMenu = {376, 64, 177, 41},
            .restoredAt = {202, 117},
            .windowVerticalScrollBar = true,
        },
        {
            .instance = "Prospec",
            .caption = "Hot Hitting Prospects",
            .color = Look::green,
            .tableFile = "PROSPECT.DB",
            .writeUpField = "Projection",
            .columns = {{"First Name", 90}, {"Last Name", 90}, {"Team"}, {"Age", 27}, {"Level", 70}, {"Avg"},
                        {"AB", 35}, {"R", 35}, {"HR", 35}, {"RBI", 35}, {"SB", 35}},
            .aboutCaption = "About Prospects",
            .aboutScreen = "Abpros",
            .fonts = listFonts,
            .memoScrollBar = true,
            .navigator = {0, 8, 168, 33},
            .memo = {0, 40, 361, 113},
            .grid = {0, 152, 633, 281},
            .mainMenu = {410, 104, 177, 41},
            .about = {408, 48, 177, 41},
            .restoredAt = {200, 108},
            .windowVerticalScrollBar = false,
        },
        {
            .instance = "pitpros",
            .caption = "Hot Pitching Prospects",
            .color = Look::green,
            .tableFile = "PITPROS.DB",
            .writeUpField = "Projection",
            .columns = {{"First Name", 60}, {"Last Name", 77}, {"Team", 79}, {"Age"}, {"Level", 58}, {"Throws", 24},
                        {"W", 25}, {"L", 25}, {"IP", 60}, {"ERA", 50}, {"SV", 20}, {"BB", 35}, {"SO", 35}},
            .aboutCaption = "About Prospects",
            .aboutScreen = "Abpros",
            .fonts = listFonts,
            .memoScrollBar = true,
            .navigator = {8, 8, 184, 33},
            .memo = {8, 40, 281, 97},
            .grid = {8, 136, 625, 289},
            .mainMenu = {336, 88, 161, 41},
            .about = {336, 40, 161, 41},
            .restoredAt = {200, 108},
            .windowVerticalScrollBar = true,
        },
        {
            .instance = "Breakbat",
            .caption = "Breakout Batters",
            .color = Look::maroon,
            .tableFile = "BREAKOUT.DB",
            .writeUpField = "Projection",
            .columns = {{"First Name", 110}, {"Last Name", 110}, {"Team"}, {"Age"}, {"Avg"},
                        {"AB", 45}, {"R", 40}, {"HR", 35}, {"RBI", 40}, {"SB", 40}},
            .aboutCaption = "About Breakout Candidates",
            .aboutScreen = "About",
            .fonts = listFonts,
            .memoScrollBar = true,
            .navigator = {8, 16, 184, 33},
            .memo = {8, 48, 345, 97},
            .grid = {8, 144, 625, 273},
            .mainMenu = {384, 96, 161, 41},
            .about = {384, 48, 161, 41},
            .restoredAt = {200, 108},
            .windowVerticalScrollBar = true,
        },
        {
            .instance = "Breakpit",
            .caption = "Breakout Pitchers",
            .color = Look::maroon,
            .tableFile = "BREAKPIT.DB",
            .writeUpField = "Projection",
            .columns = {{"First Name", 100}, {"Last Name", 100}, {"Team"}, {"Age"}, {"ERA", 50},
                        {"IP", 50}, {"SO", 40}, {"W", 30}, {"L", 30}, {"WHIP", 50}},
            .aboutCaption = "About Breakout Candidates",
            .aboutScreen = "About",
            .fonts = listFonts,
            .memoScrollBar = true,
            .navigator = {8, 16, 184, 33},
            .memo = {8, 48, 361, 121},
            .grid = {8, 168, 617, 161},
            .mainMenu = {392, 112, 177, 49},
            .about = {392, 56, 177, 49},
            .restoredAt = {200, 108},
            .windowVerticalScrollBar = true,
        },
    };
    return rows;
}

} // namespace

// A null aboutScreen becomes an empty string here, so the member is never built from a null
// pointer. Button2Click() only runs where Button2 exists, which needs aboutCaption, and every row
// that sets aboutCaption also sets aboutScreen.
ListReport::ListReport(const ListReportSettings &settings)
    : TForm(settings.instance, settings.caption),
      m_aboutScreen(settings.aboutScreen ? settings.aboutScreen : "")
{
    // Every report opens maximized. The restored rectangle pairs the row's position with the
    // shared size, so Top 98 restores to 435 by 300 at (202, 117).
    setWindowPlacement(Placement::Maximized, QRect(settings.restoredAt, restoredSize));
    setClientColor(settings.color);
    setFont(Look::sansFont(settings.fonts.screen));
    // Only the Hot Hitting Prospects row sets this false. That window may still scroll sideways
    // but never vertically, while the other rows leave the window's policy untouched.
    if (!settings.windowVerticalScrollBar)
        setScrollPolicy(Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
    // The table must be open before createControls(), which binds every control to DataSource1.
    openTable(settings);
    createControls(settings);
}

// The required fields are each grid column's field, in column order, followed by the write-up
// field. For Top 98 that is Rank, First Name, Last Name, Position and Comment.
void ListReport::openTable(const ListReportSettings &settings)
{
    QStringList bound;
    for (const TDBGrid::Column &column : settings.columns)
        bound << column.field;
    bound << settings.writeUpField;
    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName("DataSource1");
    Table1 = DataSource1->OpenDataSet(
        {.databaseName = UserTables::alias, .tableName = settings.tableFile, .requiredFields = bound});
}

void ListReport::createControls(const ListReportSettings &settings)
{
    DBNavigator1 = place(new TDBNavigator(client()), "DBNavigator1", settings.navigator);
    // The navigator, memo and grid all use this one data source, so stepping with the navigator
    // moves the grid's current row and the memo's write-up together.
    DBNavigator1->SetDataSource(DataSource1);

    DBMemo1 = place(new TDBMemo(client()), "DBMemo1", settings.memo);
    DBMemo1->setFont(Look::sansFont(settings.fonts.memo, settings.fonts.memoBold));
    Look::setColors(DBMemo1, Look::black, Look::window);
    // Top 98 is the one report whose memo has no scroll bar.
    DBMemo1->SetScrollBars(settings.memoScrollBar);
    DBMemo1->SetDataSource(DataSource1);
    DBMemo1->SetDataField(settings.writeUpField);

    DBGrid1 = place(new TDBGrid(client()), "DBGrid1", settings.grid);
    DBGrid1->setFont(Look::sansFont(settings.fonts.cells));
    DBGrid1->SetTitleFont(Look::sansFont(settings.fonts.titles));
    DBGrid1->SetColumns(settings.columns);
    DBGrid1->SetDataSource(DataSource1);

    Button1 = place(new QPushButton("Main Menu", client()), "Button1", settings.mainMenu);
    onClick(Button1, [this] { Button1Click(); });
    // The client area is the bounding box of the placed controls. For Top 98 the grid ends at x
    // 552, y 424 and Main Menu also ends at x 552, giving a client size of 553 by 425.
    QRect covered = settings.navigator | settings.memo | settings.grid | settings.mainMenu;
    // Top 98 leaves aboutCaption null, so it gets no Button2 and the pointer stays nullptr. Its
    // about rectangle then stays out of the covered area.
    if (settings.aboutCaption) {
        Button2 = place(new QPushButton(settings.aboutCaption, client()), "Button2", settings.about);
        onClick(Button2, [this] { Button2Click(); });
        covered |= settings.about;
    }
    // QRect's right() and bottom() are the last pixel inside (x plus width minus one), hence the
    // added one.
    setClientSize(covered.right() + 1, covered.bottom() + 1);

    // The grid comes first and holds the focus when the screen is first shown.
    setTabOrder(DBGrid1, DBMemo1);
    setTabOrder(DBMemo1, Button1);
    if (Button2)
        setTabOrder(Button1, Button2);
    DBGrid1->setFocus();
}

void ListReport::Button1Click() { Close(); }

// Shows the screen named by the row: "Abpros" for the two prospect lists, "About" for the two
// breakout lists.
void ListReport::Button2Click() { Screens::show(m_aboutScreen); }

// The instance name is captured by value and looked up only when the factory runs. An unknown name
// therefore throws Failure when the screen is built, not when the factory is made.
std::function<std::unique_ptr<TForm>()> listReport(const QString &instance)
{
    return [instance]() -> std::unique_ptr<TForm> {
        for (const ListReportSettings &settings : reports())
            if (instance == settings.instance)
                return std::make_unique<ListReport>(settings);
        throw Failure(QString("No list report is named %1").arg(instance));
    };
}

/*
 * Shows the offseason moves table one record at a time. Two memos bound to its Move and Result
 * fields and a navigator all share DataSource1, so stepping the navigator changes both memos
 * together. openTable() runs before any memo is made, because createMemo() binds each memo to
 * DataSource1.
 */
#include "screens/reports/TMoves.h"

#include "platform/controls/TDBMemo.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/controls/TDataSource.h"
#include "platform/db/TTable.h"
#include "platform/db/UserTables.h"
#include "platform/forms/Look.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int labelFontPixels = 24;
constexpr int memoFontPixels = 19;

// The part of the client area the controls cover: the "Result" memo reaches
// furthest down, "Main Menu" furthest right.
constexpr QSize clientSize{577, 401};

} // namespace

TMoves::TMoves() : TForm("Moves", "Top Offseason Moves")
{
    setWindowPlacement(Placement::Maximized, QRect(200, 108, 435, 300));
    setClientColor(Look::purple);
    // The Result memo ends at y 216 + 185 = 401 and Main Menu at x 424 + 153 = 577, which gives
    // this size.
    setClientSize(clientSize.width(), clientSize.height());
    openTable();

    Label1 = createLabel("Label1", "Move:", {16, 48, 97, 33});
    DBNavigator1 = place(new TDBNavigator(client()), "DBNavigator1", {128, 48, 184, 33});
    DBNavigator1->SetDataSource(DataSource1);
    // Only the Result memo below gets a scroll bar; the move memo has none.
    DBMemo1 = createMemo("DBMemo1", "Move", {16, 80, 329, 97}, false);
    Label2 = createLabel("Label2", "What it means:", {16, 184, 201, 33});
    DBMemo2 = createMemo("DBMemo2", "Result", {16, 216, 449, 185}, true);

    Button1 = place(new QPushButton("Main Menu", client()), "Button1", {424, 112, 153, 41});
    onClick(Button1, [this] { Button1Click(); });

    // The move comes first and holds the focus when the screen is first shown.
    setTabOrder(DBMemo1, DBMemo2);
    setTabOrder(DBMemo2, Button1);
    DBMemo1->setFocus();
}

void TMoves::openTable()
{
    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName("DataSource1");
    Table1 = DataSource1->OpenDataSet(
        {.databaseName = UserTables::alias, .tableName = "BIGMOVES.DB", .requiredFields = {"Move", "Result"}});
}

QLabel *TMoves::createLabel(const char *member, const char *caption, const QRect &where)
{
    auto *label = place(new QLabel(caption, client()), member, where);
    // Captions are centred across the label's width and kept at its top, in 24-pixel white on
    // navy.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(Look::sansFont(labelFontPixels));
    Look::setColors(label, Look::white, Look::navy);
    return label;
}

// member names the widget object; field is the table column the memo shows.
TDBMemo *TMoves::createMemo(const char *member, const char *field, const QRect &where, bool scrollBar)
{
    auto *memo = place(new TDBMemo(client()), member, where);
    memo->setFont(Look::sansFont(memoFontPixels));
    Look::setColors(memo, Look::black, Look::window);
    memo->SetScrollBars(scrollBar);
    memo->SetDataSource(DataSource1);
    memo->SetDataField(field);
    return memo;
}

void TMoves::Button1Click() { Close(); }

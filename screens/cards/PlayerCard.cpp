/*
 * Builds a player card form from a CardLayout: the constructor runs a fixed series of builders
 * that place controls on the client area, and each data control passes through bound, which ties
 * it to DataSource1 and records its field. openTable comes last, so the table it opens requires
 * every recorded field plus the team field. The navigator, search and main-menu handlers then act
 * on that table and the banner image, and subclasses reach the table and the position caption
 * through cardTable and positionCaption.
 */
#include "screens/cards/PlayerCard.h"

#include "shell/InstallFolder.h"
#include "platform/controls/TDBEdit.h"
#include "platform/controls/TDBMemo.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/controls/TDBText.h"
#include "platform/controls/TDataSource.h"
#include "platform/controls/TImage.h"
#include "platform/db/TTable.h"
#include "platform/db/UserTables.h"
#include "platform/forms/Look.h"
#include "screens/cards/CardSteps.h"

#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

namespace {

// The part of the client area the controls cover: the statistics block ends
// at the right, the banner at the bottom.
constexpr QSize clientSize{641, 409};

// Rows step 24 pixels but are 25 high, so neighbouring cells overlap by one pixel: the heading at
// 184 spans 184 to 208, and the "97" row starts at 208.
constexpr int rowHeight = 25;
constexpr int headingTop = 184;

// The rows of the statistics block, with their label in the first column;
// the average's label also covers the "Team" column.
struct StatisticsRow {
    const char *member;
    const char *label;
    int top;
    int labelWidth;
};
// Indexed by the same row number as StatisticsColumn::fields, so both keep the order 97, 96, 95,
// 94, average. The average label's width of 153 runs from 16 to 168, across the Year and Team
// columns.
constexpr StatisticsRow statisticsRows[] = {
    {"Season97", "97", 208, 41},
    {"Season96", "96", 232, 41},
    {"Season95", "95", 256, 41},
    {"Season94", "94", 280, 41},
    {"FourYearAverage", "4 Year Average", 304, 153},
};
constexpr int statisticsLeft = 16;

// A statistics cell: its one-pixel black outline overlaps the neighbours',
// so rows and columns share their borders.
template <typename Label>
class OutlinedCell final : public Label {
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // A neighbour that changed repaints the border it shares, which the
        // outline covers whole: the text need not be drawn for it.
        if (event->region().intersects(this->rect().adjusted(1, 1, -1, -1)))
            Label::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Look::black);
        // Shrinking the rectangle by one at right and bottom keeps a one-pixel pen inside the
        // widget: a 41 by 25 cell gets its frame on x 0 to 40 and y 0 to 24.
        painter.drawRect(this->rect().adjusted(0, 0, -1, -1));
    }
};

// Every letter typed into the search box becomes a capital, where it was
// typed: the cursor stays put.
class CapitalLetters final : public QValidator {
public:
    using QValidator::QValidator;
    // Upper-cases in place and always returns Acceptable, so no input is ever rejected; each
    // character is replaced by one character, so the length and the cursor position stay as they
    // were.
    State validate(QString &input, int &) const override
    {
        for (QChar &c : input)
            c = c.toUpper();
        return Acceptable;
    }
};

template <typename Label>
Label *label(QWidget *parent, const QString &member, const QRect &place, const QFont &font,
             const QColor &text, const QColor &background)
{
    // Goes through TForm::place with the member name and rectangle, then sets font and colours;
    // label and centredLabel serve QLabel, TDBText and their outlined versions alike.
    auto *widget = TForm::place(new Label(parent), member, place);
    widget->setFont(font);
    Look::setColors(widget, text, background);
    return widget;
}

template <typename Label>
Label *centredLabel(QWidget *parent, const QString &member, const QRect &place, const QFont &font,
                    const QColor &text, const QColor &background)
{
    Label *cell = label<Label>(parent, member, place, font, text, background);
    cell->setAlignment(Qt::AlignCenter);
    return cell;
}

} // namespace

// Order matters: DataSource1 must exist before any builder binds to it, the form font must be set
// before createFieldPicture reuses it for captions, chainTabOrder can only find controls already
// made, and openTable must follow every bound call.
PlayerCard::PlayerCard(const CardLayout &layout) : TForm(layout.instanceName, layout.instanceName)
{
    setWindowPlacement(Placement::Maximized, layout.restoredGeometry);
    setClientColor(Look::inactiveBorder);
    setClientSize(clientSize.width(), clientSize.height());
    setFont(Look::sansFont(11, true));

    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName("DataSource1");

    createNavigationAndSearch(layout);
    createPlayerHeader(layout);
    createFieldPicture(layout);
    createStatistics(layout);
    createBannerAndMainMenu(layout);
    chainTabOrder(layout.tabOrder);
    DBMemo1->setFocus();
    openTable(layout);
}

template <typename Control>
Control *PlayerCard::bound(Control *control, const QString &field)
{
    // Each call appends to m_boundFields, which openTable reads once; a control bound after
    // openTable would not have its field requested.
    control->SetDataSource(DataSource1);
    control->SetDataField(field);
    m_boundFields << field;
    return control;
}

void PlayerCard::createNavigationAndSearch(const CardLayout &layout)
{
    DBNavigator1 = place(new TDBNavigator(client()), "DBNavigator1", layout.navigator);
    DBNavigator1->SetDataSource(DataSource1);
    // Every navigator button, whatever it did to the record, ends by reloading the banner for the
    // record that is now current.
    DBNavigator1->OnClick = [this](TDBNavigator::Button) { DBNavigator1Click(); };

    Edit1 = place(new QLineEdit(client()), "Edit1", layout.searchBox);
    Edit1->setFont(Look::sansFont(13, true));
    Edit1->setValidator(new CapitalLetters(Edit1));

    Button1 = place(new QPushButton("Search", client()), "Button1", layout.searchButton);
    Button1->setAutoDefault(true);
    onClick(Button1, [this] { Button1Click(); });
}

void PlayerCard::createPlayerHeader(const CardLayout &layout)
{
    const QFont nameFont = Look::sansFont(19, true);
    bound(centredLabel<TDBText>(client(), "FRST_NM_97", {16, 24, 129, 25}, nameFont, Look::white, Look::navy),
          "FRST_NM_97");
    bound(centredLabel<TDBText>(client(), layout.lastNameField, {144, 24, 129, 25}, nameFont, Look::white,
                                Look::navy),
          layout.lastNameField);

    m_positionCaption = place(new QLineEdit("Position", client()), layout.positionCaptionMember, {272, 24, 57, 21});
    m_positionCaption->setReadOnly(true);

    DBEdit1 = bound(place(new TDBEdit(client()), "DBEdit1", layout.positionBox), positionField);
    DBEdit1->setReadOnly(true);
    DBEdit1->SetMaxLength(2);

    DBMemo1 = bound(place(new TDBMemo(client()), "DBMemo1", {16, 48, 329, 137}), layout.writeUpField);
    DBMemo1->setFont(Look::sansFont(13, true));
    DBMemo1->SetScrollBars(true);
    // Tab leaves the memo instead of being typed into it, since the memo heads the tab chain built
    // by chainTabOrder.
    DBMemo1->setTabChangesFocus(true);
    Look::setColors(DBMemo1, Look::black, Look::window);
}

void PlayerCard::createFieldPicture(const CardLayout &layout)
{
    // The picture is part of the program, not of its data: without the file
    // the box stays empty, as the main menu's pictures do.
    Image1 = place(new TImage(client()), "Image1", {376, 0, 265, 185});
    Image1->LoadArtwork(InstallFolder::path() + "pictures/field.bmp");

    // One bound box per layout entry; the pitcher layout has none, so that card shows only the
    // picture and its caption.
    for (const CardLayout::DiagramBox &box : layout.diagram)
        bound(centredLabel<TDBText>(client(), box.field, box.place, Look::sansFont(box.fontPixels, true),
                                    Look::black, box.color),
              box.field);
    // Both cards keep the diagram's caption, also where there are no boxes.
    label<QLabel>(client(), "GamesByPositionLabel", {392, 152, 87, 13}, Look::sansFont(11), Look::black, Look::green)
        ->setText("Games by Position");
    for (const CardLayout::Caption &caption : layout.diagramCaptions)
        label<QLabel>(client(), caption.member, caption.place, font(), Look::black, Look::green)->setText(caption.text);
}

void PlayerCard::createStatistics(const CardLayout &layout)
{
    const QFont font = Look::sansFont(16, true);
    // Each column gets a heading named "Heading" plus its text, such as "HeadingAB", and one cell
    // for each non-null field; the Year column's fields are all null, so it shows only its
    // heading.
    for (const CardLayout::StatisticsColumn &column : layout.statistics) {
        const QRect heading(column.left, headingTop, column.width, rowHeight);
        centredLabel<OutlinedCell<QLabel>>(client(), QString("Heading") + column.heading, heading, font,
                                           Look::white, Look::navy)
            ->setText(column.heading);
        for (int row = 0; row < int(column.fields.size()); ++row) {
            if (const char *field = column.fields[row]) {
                const QRect cell(column.left, statisticsRows[row].top, column.width, rowHeight);
                bound(centredLabel<OutlinedCell<TDBText>>(client(), field, cell, font, Look::black, Look::white),
                      field);
            }
        }
    }
    for (const StatisticsRow &row : statisticsRows) {
        const QRect place(statisticsLeft, row.top, row.labelWidth, rowHeight);
        centredLabel<OutlinedCell<QLabel>>(client(), row.member, place, font, Look::black, Look::white)
            ->setText(row.label);
    }
}

void PlayerCard::createBannerAndMainMenu(const CardLayout &layout)
{
    // The banner's bottom edge, 336 + 73 = 409, is the client height, so it closes the card at the
    // bottom.
    Image2 = place(new TImage(client()), "Image2", {16, 336, 305, 73});

    Button2 = place(new QPushButton("Main Menu", client()), "Button2", layout.mainMenuButton);
    Button2->setAutoDefault(true);
    onClick(Button2, [this] { Button2Click(); });
}

void PlayerCard::chainTabOrder(const QStringList &members)
{
    // The chain starts at the write-up memo, and each listed member follows the one before it;
    // names are looked up among all descendants of the client area.
    QWidget *previous = DBMemo1;
    for (const QString &member : members) {
        QWidget *next = client()->findChild<QWidget *>(member);
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// The opened table is kept in m_table for the handlers and for cardTable, which the subclasses
// read in their member initialisers after this constructor has run.
void PlayerCard::openTable(const CardLayout &layout)
{
    // The team is never shown, only used for the banner.
    m_table = DataSource1->OpenDataSet({.databaseName = UserTables::alias,
                                        .tableName = layout.tableName,
                                        .indexFieldNames = layout.indexFieldNames,
                                        .ignoreCaseOrder = true,
                                        .requiredFields = m_boundFields + QStringList{teamField},
                                        .filterMatch = SelectedPositionMatch()});
}

void PlayerCard::DBNavigator1Click() { ShowTeamBanner(*m_table, *Image2); }

void PlayerCard::Button1Click() { SearchLastName(*m_table, Edit1->text(), *Image2); }

void PlayerCard::Button2Click() { Close(); }

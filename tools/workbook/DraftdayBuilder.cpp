/*
 * Builds the position sheets of the draft-day workbook from the batter and pitcher tables, then
 * hands the workbook to ValueSheets for its own sheets. For each table, build reads every record
 * in name order, takes off the leading position field, and files the row under its position and
 * league block. The field list, the number formats and the headings all come from the same table
 * description in the same order: names, each statistic for 1997, then each for 1996. fillSheet and
 * writeValue rely on that order, because a row's value at index n belongs under heading n with
 * format n. Records whose position is not among the table's listed codes are grouped but appear on
 * no sheet.
 */
#include "tools/workbook/DraftdayBuilder.h"

#include "schema/Teams.h"
#include "platform/Failure.h"
#include "platform/db/TableConnection.h"
#include "tools/workbook/ValueSheets.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <array>
#include <cmath>

namespace {

// One statistic as it appears for both seasons: the sheet heading, and the table field that holds
// it for 1997 and for 1996.
struct StatColumn {
    QString heading;
    QString field97;
    QString field96;
    // How a reader expects the figure: averages with three decimals, rates
    // with two, innings with one. The value itself is stored unrounded.
    QString numberFormat = QString();
};

struct Position {
    QString code;
    QString title;
};

struct PlayerTable {
    QString file;
    QString lastNameField;
    QVector<Position> positions;
    QVector<StatColumn> stats;
};

const QVector<PlayerTable> &playerTables()
{
    // Built once, on the first call. The order of the stats sets the order of the columns, and the
    // order of the positions sets the order of the sheets. The two tables spell the last-name
    // field differently, so each names its own.
    static const QVector<PlayerTable> tables = {
        {"BTRMAST.DB", "LST_NM_97",
         {{"C", "Catchers"}, {"1B", "First Basemen"}, {"2B", "Second Basemen"},
          {"3B", "Third Basemen"}, {"SS", "Shortstops"}, {"OF", "Outfielders"},
          {"DH", "Designated Hitters"}},
         {{"AB", "ATBATS_97", "AB_96"}, {"AVG", "BATAVG_97", "NEWAVG 96", "0.000"},
          {"HR", "HRS_97", "HR_96"}, {"RBI", "RBI_97", "RBI_96"}, {"SB", "STOLEN_97", "SB_96"},
          {"R", "RUNS_97", "R_96"}, {"H", "HITS_97", "H_96"}, {"2B", "DOUBLES_97", "2B_96"},
          {"3B", "TRIPLES_97", "3B_96"}, {"BB", "WALKS_97", "BB_96"},
          {"CS", "CAUGHT_97", "CS_96"}}},
        {"PITMAST.DB", "LAST_NM_97",
         {{"SP", "Starting Pitchers"}, {"RP", "Relief Pitchers"}},
         {{"ERA", "ERA_97a", "ERA_96", "0.00"}, {"W", "WIN_97", "WINS96"}, {"L", "LOSS_97", "LOSSES96"},
          {"SO", "STRKOUT_97", "SO96"}, {"SV", "SAVE_97", "SV96"}, {"WHIP", "WHIP_97", "WHIP_96", "0.00"},
          {"IP", "INNGS_97", "IP96", "0.0"}, {"H", "HITSAGN_97", "HITS96"}, {"BB", "BB_97", "BB96"},
          {"ER", "ERUNS_97", "ER96"}, {"R", "RUNSALW_97", "RUNS96"}}},
    };
    return tables;
}

// The columns before the statistics: last name, first name, 1998 team.
struct NameColumn {
    QString heading;
    int width;
};
// Widths are in characters. TeamColumn must stay the index of "Team 98" here and of "TEAM_98" in
// columnFields, because blockOf reads the team from that index.
const NameColumn nameColumns[] = {{"Last Name", 14}, {"First Name", 12}, {"Team 98", 12}};
constexpr int NameColumnCount = std::size(nameColumns);
constexpr int TeamColumn = 2;
// Every statistic column gets this width, whatever its season or format.
constexpr int StatColumnWidth = 7;

// The order of the enumerators is the order of the blocks on a sheet. BlockCount sizes the heading
// list and each Blocks array.
enum Block { AmericanLeague, NationalLeague, FreeAgents, BlockCount };
const QString blockHeadings[BlockCount] = {"AMERICAN LEAGUE", "NATIONAL LEAGUE", "FREE AGENTS"};

using Row = QVector<QVariant>;  // a player's values in column order
using Blocks = std::array<QVector<Row>, BlockCount>;

// Any nickname that teamByNickname does not know, including an empty one, puts the player among
// the free agents.
Block blockOf(const QVariant &team98)
{
    const Team *team = teamByNickname(team98.toString());
    if (!team)
        return FreeAgents;
    return team->league == Team::League::American ? AmericanLeague : NationalLeague;
}

// The statistics columns hold 1997 first, then 1996, each under its heading
// with the season added.
struct Season {
    QString headingSuffix;
    QString StatColumn::*field;
};
// The member pointer picks field97 or field96 from each StatColumn. One loop over this list
// therefore yields all 1997 columns, then all 1996 columns.
const Season seasons[] = {{" 97", &StatColumn::field97}, {" 96", &StatColumn::field96}};

QStringList columnFields(const PlayerTable &table)
{
    // The first-name and team fields have the same names in both tables.
    QStringList fields = {table.lastNameField, "FRST_NM_97", "TEAM_98"};
    for (const Season &season : seasons)
        for (const StatColumn &stat : table.stats)
            fields.append(stat.*season.field);
    return fields;
}

// The number format of each column; the names have none.
QStringList columnFormats(const PlayerTable &table)
{
    // Starts with one empty entry per name column, so each statistic's format sits at its column's
    // index. With 11 statistics, AVG 97 is column 4 and AVG 96 is column 15, out of 25.
    QStringList formats(NameColumnCount);
    for (std::size_t season = 0; season < std::size(seasons); ++season)
        for (const StatColumn &stat : table.stats)
            formats.append(stat.numberFormat);
    return formats;
}

QStringList columnHeadings(const PlayerTable &table)
{
    QStringList headings;
    for (const NameColumn &column : nameColumns)
        headings.append(column.heading);
    for (const Season &season : seasons)
        for (const StatColumn &stat : table.stats)
            headings.append(stat.heading + season.headingSuffix);
    return headings;
}

// Reads the given fields of every record of a table file, read-only, in the
// given order. The file holds one table, named as the file without its
// extension.
QVector<Row> readRows(const QString &path, const QStringList &fields, const QStringList &order)
{
    // Checked first, so a missing file fails with its path before any connection is opened.
    if (!QFileInfo(path).isFile())
        throw Failure(QStringLiteral("Cannot open file %1").arg(path));
    const TableConnection table(path, TableConnection::Mode::ReadOnly);
    // "BTRMAST.DB" must hold a table named "BTRMAST"; any other name fails through the connection.
    const QString expected = QFileInfo(path).completeBaseName();
    if (table.tableName() != expected)
        table.fail(QStringLiteral("holds no table %1").arg(expected));
    QStringList quotedFields, quotedOrder;
    for (const QString &field : fields)
        quotedFields.append(table.column(field));
    // Names as people write them ("de la Maza") sort as on the cards: ignoring letter case.
    for (const QString &field : order)
        quotedOrder.append(table.column(field) + QStringLiteral(" COLLATE NOCASE"));
    QSqlQuery query = table.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                        .arg(quotedFields.join(", "), table.table(), quotedOrder.join(", ")));
    table.exec(query);
    QVector<Row> rows;
    // Values are appended in field order, so row[i] is the value of fields[i].
    while (query.next()) {
        Row row;
        for (int i = 0; i < fields.size(); ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    // An error during iteration ends the loop above like the last row does. Checking here makes it
    // fail instead of returning a partial list.
    if (query.lastError().isValid())
        table.fail(query.lastError().text());
    return rows;
}

// Names are text; a statistic becomes a number whenever it reads as one, so
// that its column sorts by value. An empty field stays an empty cell.
void writeValue(Worksheet &sheet, int row, int column, const QVariant &value, const QString &numberFormat)
{
    // A null or empty field writes no cell at all.
    if (value.isNull() || value.toString().isEmpty())
        return;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Name columns stay text even when they read as numbers. A value that parses but is not finite
    // is written as text, because setNumber fails on it.
    if (column >= NameColumnCount && isNumber && std::isfinite(number))
        sheet.setNumber(row, column, number, CellStyle::Plain, numberFormat);
    else
        sheet.setText(row, column, value.toString());
}

void fillSheet(Worksheet &sheet, const QString &title, const QStringList &headings, const QStringList &formats,
               const Blocks &blocks)
{
    for (int column = 0; column < headings.size(); ++column)
        sheet.setColumnWidth(column, column < NameColumnCount ? nameColumns[column].width
                                                              : StatColumnWidth);
    // The title takes row 0 and row 1 stays blank, so the first block starts on row 2.
    sheet.setText(0, 0, QStringLiteral("1998 Draft Day: %1").arg(title), CellStyle::Title);

    int row = 2;
    for (int block = 0; block < BlockCount; ++block) {
        // Both league blocks are always written, even when empty. The free-agent block appears
        // only when it has players.
        if (block == FreeAgents && blocks[block].isEmpty())
            continue;
        // Each block has a heading row, then a row of column headings, then one row per player.
        // Two American League players take rows 2 to 5, leave row 6 blank, and the National League
        // heading goes on row 7.
        sheet.setText(row++, 0, blockHeadings[block], CellStyle::Heading);
        for (int column = 0; column < headings.size(); ++column)
            sheet.setText(row, column, headings[column], CellStyle::Heading);
        ++row;
        for (const Row &player : blocks[block]) {
            for (int column = 0; column < player.size(); ++column)
                writeValue(sheet, row, column, player[column], formats.value(column));
            ++row;
        }
        ++row;  // a blank row before the next league
    }
}

} // namespace

// Tables are looked up in the "Baseball" subfolder of the install folder. The QDir is captured by
// value, so the locator does not depend on installFolder after construction.
DraftdayBuilder::DraftdayBuilder(QString installFolder)
    : DraftdayBuilder([baseball = QDir(QDir(installFolder).filePath(QStringLiteral("Baseball")))](
                          const QString &fileName) { return baseball.filePath(fileName); })
{
}

DraftdayBuilder::DraftdayBuilder(TableLocator locateTable) : m_locateTable(std::move(locateTable)) {}

Biff5Workbook DraftdayBuilder::build() const
{
    Biff5Workbook workbook;
    for (const PlayerTable &table : playerTables()) {
        const QStringList fields = QStringList{"POS_97"} + columnFields(table);
        const QStringList order = {table.lastNameField, "FRST_NM_97"};
        QHash<QString, Blocks> byPosition;
        // The row is taken by value because takeFirst changes it.
        for (Row row : readRows(m_locateTable(table.file), fields, order)) {
            // With the position removed, the row lines up with the headings, and TeamColumn
            // indexes the team.
            const QString position = row.takeFirst().toString();
            // operator[] creates empty Blocks for a new position. Rows arrive in name order, so
            // each block keeps that order.
            byPosition[position][blockOf(row.at(TeamColumn))].append(row);
        }
        const QStringList headings = columnHeadings(table);
        const QStringList formats = columnFormats(table);
        // value returns empty Blocks for a position without records. Such a sheet still gets its
        // title and the two league headings.
        for (const Position &position : table.positions)
            fillSheet(workbook.addSheet(position.code), position.title, headings, formats,
                      byPosition.value(position.code));
    }
    // The same two files are located again and read a second time by ValueSheets.
    ValueSheets::add(workbook, m_locateTable("BTRMAST.DB"), m_locateTable("PITMAST.DB"));
    return workbook;
}

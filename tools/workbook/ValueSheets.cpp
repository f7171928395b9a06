/*
 * Adds the 1998 value sheets, in the order of the sheets list, all drawn from one LeagueValues
 * computed once from both table files. A Sheet decides which players it lists, and columnsFor
 * picks its columns. rowCells builds each row's cells in that same column order, so cells[n] pairs
 * with columns[n] for its format. When the pool is too small, each sheet still gets added, holding
 * only its title and the reason.
 */
#include "tools/workbook/ValueSheets.h"

#include "draft/LeagueOptions.h"
#include "draft/LeagueValues.h"

#include <cmath>
#include <optional>

namespace {

struct Column {
    QString heading;
    int width;
    QString numberFormat;
};

// Which players a sheet lists: the hitters (of one position, or all), or the pitchers.
struct Sheet {
    QString name;
    QString title;
    bool pitchers = false;
    std::optional<Position> position = std::nullopt;

    // The kind must match the sheet. A sheet without a position takes every player of that kind. A
    // hitter eligible at several positions appears on each of their sheets.
    bool lists(const Player &player) const
    {
        return player.isPitcher() == pitchers && (!position || player.eligible.contains(*position));
    }
};

// Fields in declaration order: name, title, pitchers, position. The hitter sheets leave pitchers
// false.
const QVector<Sheet> sheets = {
        {"1998 Hitters", "Hitters"},
        {"1998 C", "Catchers", false, Position::Catcher},
        {"1998 1B", "First Basemen", false, Position::FirstBase},
        {"1998 2B", "Second Basemen", false, Position::SecondBase},
        {"1998 3B", "Third Basemen", false, Position::ThirdBase},
        {"1998 SS", "Shortstops", false, Position::Shortstop},
        {"1998 OF", "Outfielders", false, Position::Outfield},
        {"1998 Pitchers", "Pitchers", true},
};

const QVector<Column> nameColumns = {{"Last Name", 14, {}}, {"First Name", 12, {}}, {"Team 98", 12, {}}};
const QVector<Column> hittingColumns = {{"Positions", 10, {}}, {"PA", 6, {}}, {"AB", 6, {}},
                                        {"H", 6, {}},          {"HR", 6, {}}, {"R", 6, {}},
                                        {"RBI", 6, {}},        {"SB", 6, {}}, {"AVG", 6, "0.000"}};
const QVector<Column> pitchingColumns = {{"Role", 6, {}}, {"IP", 7, "0.0"},   {"W", 6, {}},       {"SV", 6, {}},
                                         {"SO", 6, {}},   {"ERA", 6, "0.00"}, {"WHIP", 6, "0.00"}};
// Appended after the line columns. A hitter row has 3 + 9 + 4 = 16 cells and a pitcher row has 3 +
// 7 + 4 = 14.
const QVector<Column> valueColumns = {{"Total", 7, "0.00"}, {"VAR", 7, "0.00"}, {"$", 8, "0.00"}, {"Drafted", 8, {}}};

QVector<Column> columnsFor(bool pitchers)
{
    return nameColumns + (pitchers ? pitchingColumns : hittingColumns) + valueColumns;
}

using Cell = std::variant<QString, double>;

// Counts as whole numbers, as the command line shows them; innings as box
// scores write them; ratios unrounded.
QVector<Cell> lineCells(const Player &player)
{
    if (player.isPitcher()) {
        const PitchingLine &line = player.projection.pitching;
        // Outs are rounded to a whole number and written as innings plus leftover outs in tenths.
        // For example, 200 outs become 66 + 2/10 = 66.2, which means 66 innings and two outs, not
        // 66.2 innings.
        const double outs = std::round(line.outs());
        return {player.key.position,
                std::floor(outs / 3) + std::fmod(outs, 3) / 10,
                std::round(line[Pitching::Wins]),
                std::round(line[Pitching::Saves]),
                std::round(line[Pitching::Strikeouts]),
                line.earnedRunAverage(),
                line.walksAndHitsPerInning()};
    }
    const HittingLine &line = player.projection.hitting;
    using namespace Hitting;
    // The order must match hittingColumns: positions, PA, AB, H, HR, R, RBI, SB, AVG.
    return {player.eligible.text(),         std::round(line.plateAppearances()), std::round(line.atBats()),
            std::round(line[Hits]),         std::round(line[HomeRuns]),          std::round(line[Runs]),
            std::round(line[RunsBattedIn]), std::round(line[StolenBases]),       line.average()};
}

QVector<Cell> rowCells(const Player &player, const PlayerValue &value)
{
    QVector<Cell> cells = {player.key.lastName, player.key.firstName, player.key.team};
    cells += lineCells(player);
    // value.dollars is divided by 100, so 1250 is shown as 12.50 under "0.00". An undrafted player
    // gets an empty string, which writeCell leaves as no cell.
    cells << value.total << value.aboveReplacement << double(value.dollars) / 100
          << (value.drafted() ? QStringLiteral("yes") : QString());
    return cells;
}

void writeCell(Worksheet &sheet, int row, int column, const Cell &cell, const QString &numberFormat)
{
    // Every double becomes a number cell, and an empty string becomes no cell.
    if (const double *number = std::get_if<double>(&cell))
        sheet.setNumber(row, column, *number, CellStyle::Plain, numberFormat);
    else if (!std::get<QString>(cell).isEmpty())
        sheet.setText(row, column, std::get<QString>(cell));
}

// Row 0 holds the title, row 1 the pricing line, and row 2 stays blank.
constexpr int HeadingRow = 3;

void fillSheet(Worksheet &sheet, const Sheet &kind, const LeagueValues &values)
{
    const QVector<Column> columns = columnsFor(kind.pitchers);
    for (int column = 0; column < columns.size(); ++column) {
        sheet.setColumnWidth(column, columns[column].width);
        sheet.setText(HeadingRow, column, columns[column].heading, CellStyle::Heading);
    }
    int row = HeadingRow + 1;
    // Rows follow the order bestFirst returns. Each index i points into both players and
    // valuation.values, which run in parallel.
    for (int i : values.bestFirst()) {
        if (!kind.lists(values.players[i]))
            continue;
        const QVector<Cell> cells = rowCells(values.players[i], values.valuation.values[i]);
        for (int column = 0; column < cells.size(); ++column)
            writeCell(sheet, row, column, cells[column], columns[column].numberFormat);
        ++row;
    }
}

}

void ValueSheets::add(Biff5Workbook &workbook, const QString &hitterFile, const QString &pitcherFile)
{
    // Default-constructed, this is the standard league used for the prices and named on each
    // sheet.
    const LeagueSettings league;
    std::optional<LeagueValues> values;
    QString unpriced;
    try {
        // Only PoolTooSmall is caught and turned into the sheets' message; any other failure while
        // reading or pricing propagates to the caller.
        values = LeagueValues::of(SeasonTables::read(hitterFile, pitcherFile), league);
    } catch (const PoolTooSmall &tooSmall) {
        unpriced = QStringLiteral("No values: the tables are too small for the standard league (%1).")
                           .arg(tooSmall.text());
    }
    // All eight sheets are added either way, so the workbook's sheet list does not depend on
    // whether pricing succeeded.
    for (const Sheet &kind : sheets) {
        Worksheet &sheet = workbook.addSheet(kind.name);
        sheet.setText(0, 0, QStringLiteral("1998 Values: %1").arg(kind.title), CellStyle::Title);
        sheet.setText(1, 0,
                      values ? QStringLiteral("Priced for the standard league: %1.").arg(settingsText(league))
                             : unpriced);
        if (values)
            fillSheet(sheet, kind, *values);
    }
}

/*
 * Lays out a league's valuation three ways: an aligned text table, CSV text and a short summary.
 * rows builds one list of cells per player, best first, in the order headings gives. Each row has
 * five text columns, the hitting figures, the pitching figures and the value columns, with the
 * other kind's figures left as empty cells. table and csv both put the headings in front of those
 * rows. summary counts the drafted players by slot and adds up their dollars.
 */
#include "draftday/ValueReport.h"

#include "draft/LeagueOptions.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The columns before the first figure.
constexpr int TextColumns = 5;

// llround rounds halves away from zero: 24.5 becomes 25.
QString whole(double value) { return QString::number(std::llround(value)); }
QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Innings as box scores write them: 180.2 is 180 and two thirds.
QString innings(double outs)
{
    // Rounds to whole outs first: 542.6 outs become 543, written as 181.0.
    const qint64 rounded = std::llround(outs);
    return QStringLiteral("%1.%2").arg(rounded / 3).arg(rounded % 3);
}

// Two decimals of dollars: 1250 cents becomes 12.50.
QString dollars(Cents cents) { return fixed(double(cents) / 100, 2); }

QStringList hittingCells(const HittingLine &line)
{
    using namespace Hitting;
    return {whole(line.plateAppearances()), whole(line.atBats()),    whole(line[Hits]),
            whole(line[HomeRuns]),          whole(line[Runs]),       whole(line[RunsBattedIn]),
            whole(line[StolenBases]),       fixed(line.average(), 3)};
}

QStringList pitchingCells(const PitchingLine &line)
{
    using namespace Pitching;
    return {innings(line.outs()),
            whole(line[Wins]),
            whole(line[Saves]),
            whole(line[Strikeouts]),
            fixed(line.earnedRunAverage(), 2),
            fixed(line.walksAndHitsPerInning(), 2)};
}

// These must equal the cell counts of hittingCells and pitchingCells, so that the empty cells keep
// every row lined up with the headings.
constexpr int HittingColumns = 8;
constexpr int PitchingColumns = 6;

QString csvField(const QString &text)
{
    // A field holding a quote, comma, CR or LF is wrapped in quotes with each quote doubled:
    // O"Neil becomes "O""Neil".
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\r\n]"));
    if (!text.contains(needsQuotes))
        return text;
    return '"' + QString(text).replace('"', QStringLiteral("\"\"")) + '"';
}

}

QStringList ValueReport::headings()
{
    return {"table", "last", "first", "team", "positions", "PA",  "AB",   "H",     "HR",  "R",       "RBI",    "SB",
            "AVG",   "IP",   "W",     "SV",   "SO",        "ERA", "WHIP", "total", "var", "dollars", "drafted"};
}

QVector<QStringList> ValueReport::rows(const LeagueValues &values)
{
    QVector<QStringList> rows;
    rows.reserve(values.players.size());
    for (int i : values.bestFirst()) {
        const Player &player = values.players[i];
        const PlayerValue &value = values.valuation.values[i];
        QStringList row = {tableName(player.key.table), player.key.lastName, player.key.firstName, player.key.team,
                           player.eligible.text()};
        // QStringList(n) holds n empty strings, filling the columns that a player of the other
        // kind lacks.
        row << (player.isPitcher() ? QStringList(HittingColumns) : hittingCells(player.projection.hitting));
        row << (player.isPitcher() ? pitchingCells(player.projection.pitching) : QStringList(PitchingColumns));
        row << fixed(value.total, 2) << fixed(value.aboveReplacement, 2) << dollars(value.dollars)
            << (value.drafted() ? "1" : "0");
        rows << row;
    }
    return rows;
}

QString ValueReport::table(const LeagueValues &values)
{
    QVector<QStringList> lines = rows(values);
    lines.prepend(headings());
    // Each width is the longest cell in its column, headings included, since they were prepended.
    QVector<qsizetype> widths(headings().size());
    for (const QStringList &line : lines)
        for (qsizetype column = 0; column < line.size(); ++column)
            widths[column] = std::max(widths[column], line[column].size());
    QString text;
    for (const QStringList &line : lines) {
        QStringList cells;
        for (qsizetype column = 0; column < line.size(); ++column)
            cells << (column < TextColumns ? line[column].leftJustified(widths[column])
                                           : line[column].rightJustified(widths[column]));
        text += cells.join(QStringLiteral("  ")).trimmed() + '\n';
    }
    return text;
}

QString ValueReport::csv(const LeagueValues &values)
{
    QVector<QStringList> lines = rows(values);
    lines.prepend(headings());
    QString text;
    for (const QStringList &line : lines) {
        QStringList fields;
        for (const QString &cell : line)
            fields << csvField(cell);
        // Each record, the last one included, ends in CRLF.
        text += fields.join(',') + QStringLiteral("\r\n");
    }
    return text;
}

QString ValueReport::summary(const LeagueValues &values)
{
    std::array<int, PositionCount> placed{};
    Cents hitterDollars = 0, pitcherDollars = 0;
    for (int i = 0; i < values.players.size(); ++i) {
        const PlayerValue &value = values.valuation.values[i];
        if (!value.drafted())
            continue;
        // A drafted value has a slot, and the player counts toward that slot's position.
        ++placed[positionIndex(*value.slot)];
        (values.players[i].isPitcher() ? pitcherDollars : hitterDollars) += value.dollars;
    }
    QStringList counts;
    int drafted = 0;
    // Only positions holding at least one drafted player are listed, and drafted is the sum of
    // their counts.
    for (Position position : allPositions)
        if (placed[positionIndex(position)] > 0) {
            counts << QStringLiteral("%1 %2").arg(positionCode(position)).arg(placed[positionIndex(position)]);
            drafted += placed[positionIndex(position)];
        }
    const Valuation &valuation = values.valuation;
    QStringList levels;
    for (Position position : allPositions)
        if (const std::optional<double> &level = valuation.replacementLevel[positionIndex(position)])
            levels << QStringLiteral("%1 %2").arg(positionCode(position), fixed(*level, 2));
    // Numbers follow meaning, not their place in the text: the two single args fill %1 and %2, and
    // the multi-arg call fills %3 through %9 in order, so %9 is the league's settings text.
    return QStringLiteral("League: %9.\n"
                          "%1 players in the pool, %2 drafted (%3).\n"
                          "Replacement levels: %8.\n"
                          "Hitters %4, pitchers %5: %6 in all. %7\n")
            .arg(values.players.size())
            .arg(drafted)
            .arg(counts.join(QStringLiteral(", ")), dollarText(hitterDollars), dollarText(pitcherDollars),
                 dollarText(hitterDollars + pitcherDollars),
                 valuation.settlingText(),
                 levels.join(QStringLiteral(", ")), settingsText(values.league));
}

/*
 * Writes a draft's picks and standings as CSV text. csvLine joins the fields with commas and ends
 * each line with CRLF, quoting only the fields that need it. Amounts in cents are written as plain
 * decimals with two places and no dollar sign. standingsFileOf names the standings file after the
 * picks file.
 */
#include "draftday/DraftExport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString csvField(const QString &text)
{
    // A field is quoted only when it holds a quote, comma, CR or LF, and its inner quotes are
    // doubled: a"b becomes "a""b".
    if (!text.contains(QRegularExpression(QStringLiteral("[\",\r\n]"))))
        return text;
    return '"' + QString(text).replace('"', QStringLiteral("\"\"")) + '"';
}

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvField(field);
    return quoted.join(',') + QStringLiteral("\r\n");
}

// Example: 1250 cents gives 12.50.
QString amount(Cents cents) { return QString::number(double(cents) / 100, 'f', 2); }

}

QString DraftExport::picks(const Draft &draft)
{
    QString text = csvLine({"pick", "team", "table", "last", "first", "positions", "price", "dollars", "keeper"});
    const DraftState &state = draft.state();
    for (int i = 0; i < state.picks().size(); ++i) {
        const Pick &pick = state.picks()[i];
        const int player = state.playerOfPick(i);
        // Blank when the tables no longer hold the player.
        const QString dollars = player >= 0 ? amount(draft.values().valuation.values[player].dollars) : QString();
        // Priced picks follow the same rule as the board: every auction pick and every keeper.
        const bool priced = draft.setup().isAuction() || pick.keeper;
        text += csvLine({QString::number(i + 1), draft.setup().teams[pick.team], tableName(pick.player.table),
                         pick.player.lastName, pick.player.firstName, pick.eligible.text(),
                         priced ? amount(pick.price) : QString(), dollars, pick.keeper ? "1" : "0"});
    }
    return text;
}

QString DraftExport::standings(const Draft &draft)
{
    const Standings &standings = draft.state().standings();
    QStringList header{"place", "team"};
    for (Category category : standings.categories)
        header << categoryLabel(category) << categoryLabel(category) + QStringLiteral(" points");
    header << "points";
    QString text = csvLine(header);
    QVector<int> teams;
    for (int team = 0; team < draft.setup().teams.size(); ++team)
        teams << team;
    // Best place first, with equal places in team order.
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return standings.place[a] < standings.place[b]; });
    for (int team : teams) {
        QStringList fields{QString::number(standings.place[team]), draft.setup().teams[team]};
        for (int category = 0; category < standings.categories.size(); ++category)
            fields << (std::isnan(standings.totals[team][category]) ? QString() : standings.totalText(team, category))
                   << QString::number(standings.points[team][category]);
        fields << QString::number(standings.totalPoints[team]);
        text += csvLine(fields);
    }
    return text;
}

QString DraftExport::standingsFileOf(const QString &picksFile)
{
    const QFileInfo file(picksFile);
    // Only a csv suffix, in any case, is replaced: "a.CSV" gives "a-standings.csv", while "a.txt"
    // gives "a.txt-standings.csv".
    const QString base =
        file.suffix().compare("csv", Qt::CaseInsensitive) == 0 ? file.completeBaseName() : file.fileName();
    return file.dir().filePath(base + QStringLiteral("-standings.csv"));
}

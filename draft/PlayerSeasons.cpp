/*
 * Reads one player's four past seasons and his write-up straight from the table files by row id.
 * Each statistic lists its four season fields, which the files spell inconsistently. read()
 * selects the write-up followed by those fields column by column, so the value at 1 + column * 4 +
 * year is that statistic for that season. shown() then turns each value into display text.
 */
#include "draft/PlayerSeasons.h"

#include "platform/db/TableConnection.h"

#include <QSqlQuery>

namespace {

// A statistic's heading and its field in each season, 1997 to 1994.
struct SeasonColumn {
    const char *heading;
    // In the same order as years: 1997 first, back to 1994.
    std::array<const char *, 4> fields;
};

const QVector<SeasonColumn> hitterColumns = {
    {"Team", {"TEAM_97", "Team_96", "Team_95", "Team_94"}},
    {"AB", {"ATBATS_97", "AB_96", "AB_95", "AB_94"}},
    {"AVG", {"BATAVG_97", "NEWAVG 96", "NEWAVG 95", "NEWAVG 94"}},
    {"HR", {"HRS_97", "HR_96", "HR_95", "HR_94"}},
    {"R", {"RUNS_97", "R_96", "Runs_95", "Runs_94"}},
    {"RBI", {"RBI_97", "RBI_96", "RBI_95", "RBI_94"}},
    {"SB", {"STOLEN_97", "SB_96", "SB_95", "SB_94"}},
    {"BB", {"WALKS_97", "BB_96", "BB_95", "BB_94"}},
};

const QVector<SeasonColumn> pitcherColumns = {
    {"Team", {"TEAM_97", "Team_96", "TEAM95", "TEAM_94"}},
    {"IP", {"INNGS_97", "IP96", "IP95", "IP_94"}},
    {"W", {"WIN_97", "WINS96", "WINS95", "WINS_94"}},
    {"L", {"LOSS_97", "LOSSES96", "LOSSES95", "LOSSES_94"}},
    {"SV", {"SAVE_97", "SV96", "SV95", "SV_94"}},
    {"SO", {"STRKOUT_97", "SO96", "SO95", "SO_94"}},
    {"ERA", {"ERA_97a", "ERA_96", "ERA_95", "ERA_94"}},
    {"WHIP", {"WHIP_97", "WHIP_96", "WHIP_95", "WHIP_94"}},
};

const char *const years[] = {"97", "96", "95", "94"};

// Null gives empty text. AVG gets three decimals with the leading zero dropped below 1 (0.287 ->
// ".287"), ERA and WHIP two decimals, and anything else its plain text.
QString shown(const QVariant &value, const char *heading)
{
    if (value.isNull())
        return {};
    const QString name = QLatin1String(heading);
    if (name == QLatin1String("AVG"))
        return QString::number(value.toDouble(), 'f', 3).remove(0, value.toDouble() < 1 ? 1 : 0);
    if (name == QLatin1String("ERA") || name == QLatin1String("WHIP"))
        return QString::number(value.toDouble(), 'f', 2);
    return value.toString();
}

}

PlayerSeasons::Reader::Reader(const QString &hitterFile, const QString &pitcherFile)
    : m_hitters(std::make_unique<TableConnection>(hitterFile, TableConnection::Mode::ReadOnly)),
      m_pitchers(std::make_unique<TableConnection>(pitcherFile, TableConnection::Mode::ReadOnly))
{
}

PlayerSeasons::Reader::~Reader() = default;

PlayerSeasons PlayerSeasons::Reader::read(const PlayerKey &player) const
{
    const TableConnection &file = player.isPitcher() ? *m_pitchers : *m_hitters;
    const QVector<SeasonColumn> &columns = player.isPitcher() ? pitcherColumns : hitterColumns;
    // The write-up field is spelled differently in the two files; selected first, it is query
    // value 0.
    QStringList fields{file.column(player.isPitcher() ? "WRITE UPS" : "WRITE_UPS")};
    for (const SeasonColumn &column : columns)
        for (const char *field : column.fields)
            fields << file.column(field);
    QSqlQuery query =
        file.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(fields.join(','), file.table()));
    file.exec(query, {player.row});
    PlayerSeasons seasons;
    seasons.headings << QStringLiteral("Year");
    for (const SeasonColumn &column : columns)
        seasons.headings << column.heading;
    // No record at that row leaves the headings with no seasons and no outlook.
    if (!query.next())
        return seasons;
    seasons.outlook = query.value(0).toString();
    for (int year = 0; year < 4; ++year) {
        // The year is shown with an apostrophe, as "'97".
        QStringList row{QStringLiteral("'") + years[year]};
        bool played = false;
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant value = query.value(1 + c * 4 + year);
            row << shown(value, columns[c].heading);
            // The Team column (c == 0) does not count, so a season with a club but every statistic
            // null or zero is left out.
            played = played || (c > 0 && !value.isNull() && value.toDouble() != 0);
        }
        if (played)
            seasons.seasons << row;
    }
    return seasons;
}

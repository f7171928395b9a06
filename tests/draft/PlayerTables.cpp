/*
 * Writes small hitter and pitcher tables for tests in the layout of the shipped season. hitter and
 * pitcher build a map from schema field names to values: the person's own fields, then the figures
 * of up to four seasons, where index 0 stands for 1997 and 3 for 1994. write creates the folder
 * and writes the maps to BTRMAST.DB and PITMAST.DB, each field in the schema's order, so a field a
 * map lacks is written as an empty QVariant.
 */
#include "PlayerTables.h"

#include "schema/TableFile.h"
#include "schema/TableSchema.h"

#include <QDir>

#include <array>

namespace {

// Each statistic's fields, 1997 to 1994.
using Fields = std::array<const char *, 4>;
// Each row is one statistic and each column a season; the rows' order must match the counts in
// figures.
const Fields battingFields[] = {
        {"ATBATS_97", "AB_96", "AB_95", "AB_94"},  {"HITS_97", "H_96", "Hits_95", "Hits_94"},
        {"DOUBLES_97", "2B_96", "2b_95", "2B_94"}, {"TRIPLES_97", "3B_96", "3B_95", "3B_94"},
        {"HRS_97", "HR_96", "HR_95", "HR_94"},     {"RUNS_97", "R_96", "Runs_95", "Runs_94"},
        {"RBI_97", "RBI_96", "RBI_95", "RBI_94"},  {"STOLEN_97", "SB_96", "SB_95", "SB_94"},
        {"CAUGHT_97", "CS_96", "CS_95", "CS_94"},  {"WALKS_97", "BB_96", "BB_95", "BB_94"},
};
const Fields pitchingFields[] = {
        {"HITSAGN_97", "HITS96", "HITS95", "HITS_94"}, {"BB_97", "BB96", "BB95", "BB_94"},
        {"ERUNS_97", "ER96", "ER95", "ER_94"},         {"STRKOUT_97", "SO96", "SO95", "SO_94"},
        {"WIN_97", "WINS96", "WINS95", "WINS_94"},     {"SAVE_97", "SV96", "SV95", "SV_94"},
};
// Innings are kept apart from the other figures, which are ints, since a pitcher's innings hold a
// fraction, as 100.1.
const Fields inningFields = {"INNGS_97", "IP96", "IP95", "IP_94"};

// The last name's field is passed in because the two tables name it differently: LST_NM_97 for
// hitters, LAST_NM_97 for pitchers.
QVariantMap person(const QString &lastField, const QString &last, const QString &first, const QString &position,
                   const QString &team, const QVariant &age)
{
    return {{lastField, last}, {"FRST_NM_97", first}, {"POS_97", position}, {"TEAM_98", team}, {"AGE", age}};
}

using SeasonFigures = QList<std::pair<const char *, QVariant>>;

SeasonFigures figures(const PlayerTables::BattingSeason &b, int season)
{
    const int counts[] = {b.atBats, b.hits,         b.doubles,     b.triples,        b.homeRuns,
                          b.runs,   b.runsBattedIn, b.stolenBases, b.caughtStealing, b.walks};
    SeasonFigures found;
    for (std::size_t stat = 0; stat < std::size(counts); ++stat)
        found.append({battingFields[stat][season], counts[stat]});
    return found;
}

SeasonFigures figures(const PlayerTables::PitchingSeason &p, int season)
{
    const int counts[] = {p.hits, p.walks, p.earnedRuns, p.strikeouts, p.wins, p.saves};
    // Innings go first, then the six counts in pitchingFields order.
    SeasonFigures found = {{inningFields[season], p.innings}};
    for (std::size_t stat = 0; stat < std::size(counts); ++stat)
        found.append({pitchingFields[stat][season], counts[stat]});
    return found;
}

template <class Season>
QVariantMap withSeasons(QVariantMap fields, const QList<std::optional<Season>> &seasons)
{
    // A season's place in the list picks its fields' column, so the list holds at most four
    // seasons; an empty season writes none of its fields.
    for (int season = 0; season < seasons.size(); ++season)
        if (seasons[season])
            for (const auto &[field, value] : figures(*seasons[season], season))
                fields[field] = value;
    return fields;
}

void writeTable(const QString &path, const QString &name, const QList<QVariantMap> &players)
{
    const TableDefinition &table = *TableSchema::find(name);
    TableFile file(path, table);
    for (const QVariantMap &player : players) {
        QVector<QVariant> values;
        for (const FieldDefinition &field : table.fields)
            values << player.value(field.name);
        file.append(values);
    }
    // finish is called once, after the last row.
    file.finish();
}

}

QVariantMap PlayerTables::hitter(const QString &last, const QString &first, const QString &position,
                                 const QString &team, const QVariant &age,
                                 const QList<std::optional<BattingSeason>> &seasons)
{
    return withSeasons(person("LST_NM_97", last, first, position, team, age), seasons);
}

QVariantMap PlayerTables::pitcher(const QString &last, const QString &first, const QString &position,
                                  const QString &team, const QVariant &age,
                                  const QList<std::optional<PitchingSeason>> &seasons)
{
    return withSeasons(person("LAST_NM_97", last, first, position, team, age), seasons);
}

void PlayerTables::write(const QString &folder, const QList<QVariantMap> &hitters, const QList<QVariantMap> &pitchers)
{
    // mkpath makes every missing parent too, as the user's data folder in a fresh home.
    QDir().mkpath(folder);
    writeTable(QDir(folder).filePath("BTRMAST.DB"), "BTRMAST", hitters);
    writeTable(QDir(folder).filePath("PITMAST.DB"), "PITMAST", pitchers);
}

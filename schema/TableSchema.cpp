/*
 * Builds the nine table definitions once, from small field builders and two tables of per-season
 * statistic names, and answers lookups on them. tables() puts the two master tables, the team
 * table and the six list tables into one static vector in a fixed order. find, tableNames and the
 * two field-name lookups read that vector or the statistic arrays. A definition's fields become
 * column declarations for a new file, and its nameOrder and positionField decide which indexes it
 * gets.
 */
#include "schema/TableSchema.h"

#include "schema/Teams.h"

#include <array>

namespace {

using TableSchema::SeasonCount;

// No measure is given, so the field's values are not bounded by one; the width stays 0.
FieldDefinition integer(const QString &name) { return {name, FieldType::Integer}; }
FieldDefinition measured(const QString &name, FieldType type, FieldMeasure measure)
{
    FieldDefinition field{name, type};
    field.measure = measure;
    return field;
}
// A whole-number count of events, which the measure keeps from going below 0.
FieldDefinition count(const QString &name) { return measured(name, FieldType::Integer, FieldMeasure::Count); }
FieldDefinition rate(const QString &name, FieldMeasure measure) { return measured(name, FieldType::Real, measure); }
// A width of 0 declares the column TEXT, of any length; any other width declares it VARCHAR of
// that width.
FieldDefinition text(const QString &name, int width = 0) { return {name, FieldType::Text, width}; }
// Marks the field required and, where given, restricts it to a list of values; with the default
// Any it is only required.
FieldDefinition key(FieldDefinition field, FieldValues values = FieldValues::Any)
{
    field.required = true;
    field.values = values;
    return field;
}

const int lastNameWidth = 15;
const int firstNameWidth = 12;
const int clubWidth = 12;   // "Diamondbacks"
const int codeWidth = 2;

// A statistic kept for each season and, unless its average name is empty,
// as the stored four-year average. In the order of the statistic's enum.
struct SeasonStatistic {
    // Indexed by season, 0 for 1997 to 3 for 1994, then SeasonCount for the average; the club's
    // average name is empty, so it has no average field.
    std::array<const char *, SeasonCount + 1> names;   // 1997, 1996, 1995, 1994, average
    FieldType type;
    // Count by default, so the integer rows need not name it.
    FieldMeasure measure = FieldMeasure::Count;
};

// Constant-initialized: the definitions may be asked for while other files
// are still initializing their globals.
constexpr SeasonStatistic battingStatistics[] = {
    {{"TEAM_97", "Team_96", "Team_95", "Team_94", ""}, FieldType::Text, FieldMeasure::Any},
    {{"ATBATS_97", "AB_96", "AB_95", "AB_94", "AB_T"}, FieldType::Integer},
    {{"BATAVG_97", "NEWAVG 96", "NEWAVG 95", "NEWAVG 94", "AVG_T"}, FieldType::Real, FieldMeasure::Average},
    {{"HRS_97", "HR_96", "HR_95", "HR_94", "HR_T"}, FieldType::Integer},
    {{"RBI_97", "RBI_96", "RBI_95", "RBI_94", "RBI_T"}, FieldType::Integer},
    {{"STOLEN_97", "SB_96", "SB_95", "SB_94", "SB_T"}, FieldType::Integer},
    {{"RUNS_97", "R_96", "Runs_95", "Runs_94", "Runs_T"}, FieldType::Integer},
    {{"HITS_97", "H_96", "Hits_95", "Hits_94", "H_T"}, FieldType::Integer},
    {{"DOUBLES_97", "2B_96", "2b_95", "2B_94", "2B_T"}, FieldType::Integer},
    {{"TRIPLES_97", "3B_96", "3B_95", "3B_94", "3B_T"}, FieldType::Integer},
    {{"WALKS_97", "BB_96", "BB_95", "BB_94", "BB_T"}, FieldType::Integer},
    {{"CAUGHT_97", "CS_96", "CS_95", "CS_94", "CS_T"}, FieldType::Integer},
};

constexpr SeasonStatistic pitchingStatistics[] = {
    {{"TEAM_97", "Team_96", "TEAM95", "TEAM_94", ""}, FieldType::Text, FieldMeasure::Any},
    {{"ERA_97a", "ERA_96", "ERA_95", "ERA_94", "ERA_TOT"}, FieldType::Real, FieldMeasure::Rate},
    {{"WIN_97", "WINS96", "WINS95", "WINS_94", "WINS_TOT"}, FieldType::Integer},
    {{"LOSS_97", "LOSSES96", "LOSSES95", "LOSSES_94", "LOSSES_TOT"}, FieldType::Integer},
    {{"STRKOUT_97", "SO96", "SO95", "SO_94", "SO_TOT"}, FieldType::Integer},
    {{"SAVE_97", "SV96", "SV95", "SV_94", "SV_TOT"}, FieldType::Integer},
    {{"WHIP_97", "WHIP_96", "WHIP_95", "WHIP_94", "WHIP_TOT"}, FieldType::Real, FieldMeasure::Rate},
    {{"INNGS_97", "IP96", "IP95", "IP_94", "IP_TOT"}, FieldType::Real, FieldMeasure::Innings},
    {{"HITSAGN_97", "HITS96", "HITS95", "HITS_94", "HITS_TOT"}, FieldType::Integer},
    {{"BB_97", "BB96", "BB95", "BB_94", "BB_TOT"}, FieldType::Integer},
    {{"ERUNS_97", "ER96", "ER95", "ER_94", "ER_TOT"}, FieldType::Integer},
    {{"RUNSALW_97", "RUNS96", "RUNS95", "RUNS_94", "RUNS_TOT"}, FieldType::Integer},
};

// Keeps each array the length of its enum, so battingField and pitchingField can index the arrays
// by int(statistic).
static_assert(std::size(battingStatistics) == TableSchema::BattingStatCount);
static_assert(std::size(pitchingStatistics) == TableSchema::PitchingStatCount);

// The season fields of a master table, season by season from 1997, then the
// average line.
template <std::size_t Count>
QVector<FieldDefinition> seasonFields(const SeasonStatistic (&statistics)[Count])
{
    QVector<FieldDefinition> fields;
    const auto field = [](const SeasonStatistic &statistic, int season) {
        FieldDefinition definition = measured(statistic.names[season], statistic.type, statistic.measure);
        // Only the club is text, and it takes the club width; number fields keep width 0.
        definition.width = statistic.type == FieldType::Text ? clubWidth : 0;
        return definition;
    };
    // Season by season, all statistics in array order. Batting's 12 statistics give fields 0 to 11
    // for 1997, 12 to 23 for 1996 and so on to 47, then 11 average fields (no club), 59 in all.
    for (int season = 0; season < SeasonCount; ++season)
        for (const SeasonStatistic &statistic : statistics)
            fields << field(statistic, season);
    for (const SeasonStatistic &statistic : statistics)
        if (*statistic.names[SeasonCount])
            fields << field(statistic, SeasonCount);
    return fields;
}

TableDefinition hitters()
{
    // No key is given, so the table has no primary key; the name order gives it the name index.
    TableDefinition table{"BTRMAST",
                          {key(text("LST_NM_97", lastNameWidth)), text("FRST_NM_97", firstNameWidth),
                           key(text("POS_97", codeWidth), FieldValues::HitterPosition), integer("AGE"),
                           text("BATS", 1), key(text("TEAM_98", clubWidth), FieldValues::BannerName),
                           text("WRITE_UPS")},
                          {"LST_NM_97", "FRST_NM_97"}};
    // A position field also gives the table the position index, after the name index.
    table.positionField = "POS_97";
    table.fields += seasonFields(battingStatistics);
    // Games at each spot of the field in 1997.
    for (const char *spot : {"CF_97", "LF_97", "RF_97", "SS_97", "B2_97", "B3_97", "B1_97", "CT_97", "DH_97"})
        table.fields << count(spot);
    return table;
}

TableDefinition pitchers()
{
    // The pitchers' last-name field is spelled LAST_NM_97, not LST_NM_97 as in the hitters' table,
    // and the name order lists this table's own spelling.
    TableDefinition table{"PITMAST",
                          {key(text("LAST_NM_97", lastNameWidth)), text("FRST_NM_97", firstNameWidth),
                           key(text("POS_97", codeWidth), FieldValues::PitcherPosition), integer("AGE"),
                           text("THROWS", 1), key(text("TEAM_98", clubWidth), FieldValues::BannerName),
                           text("WRITE UPS")},
                          {"LAST_NM_97", "FRST_NM_97"}};
    table.positionField = "POS_97";
    table.fields += seasonFields(pitchingStatistics);
    return table;
}

TableDefinition teams()
{
    // Team is the key, so its column is declared PRIMARY KEY and must hold one of the team keys;
    // with no name order and no position field the table gets no index.
    TableDefinition table{"TEAMPLAT",
                          {key(text("Team", 15), FieldValues::TeamKey), text("Hitting"), text("Pitching"),
                           integer("Division Rank")},
                          {},
                          "Team"};
    const int nameWidth = 16;
    // Nine lineup names, then the nine POS codes, five SP names, five three-character Starter
    // fields, and the closer's name and code.
    for (const char *slot : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"})
        table.fields << text(slot, nameWidth);
    for (int slot = 1; slot <= 9; ++slot)
        table.fields << text("POS" + QString::number(slot), codeWidth);
    for (int slot = 1; slot <= 5; ++slot)
        table.fields << text("SP" + QString::number(slot), nameWidth);
    for (int slot = 1; slot <= 5; ++slot)
        table.fields << text("Starter" + QString::number(slot), 3);
    table.fields << text("Closer", nameWidth) << text("Closer1", codeWidth);
    return table;
}

// The lists begin with the player's names as the master tables hold them.
QVector<FieldDefinition> names()
{
    // First name before last here, the reverse of the master tables' field order.
    return {text("First Name", firstNameWidth), text("Last Name", lastNameWidth)};
}

QVector<FieldDefinition> battingLine()
{
    // The batting columns shared by PROSPECT and BREAKOUT, in that order.
    return {rate("Avg", FieldMeasure::Average), count("AB"), count("R"), count("HR"), count("RBI"), count("SB")};
}

QVector<TableDefinition> lists()
{
    const FieldDefinition club = text("Team", clubWidth);
    const FieldDefinition age = integer("Age");
    const FieldDefinition level = text("Level", 3);
    const FieldDefinition projection = text("Projection");
    // Each list gives only a name and fields, so none has a key, name order or position field:
    // none gets an index or a primary key.
    return {
        {"TOP98", QVector<FieldDefinition>{integer("Rank")} + names()
                      + QVector<FieldDefinition>{text("Position", codeWidth), club, text("Comment")}},
        {"PROSPECT", names() + QVector<FieldDefinition>{club, age, level} + battingLine()
                         + QVector<FieldDefinition>{projection}},
        {"PITPROS", names()
                        + QVector<FieldDefinition>{club, age, level, text("Throws", 1), count("W"), count("L"),
                                                   rate("IP", FieldMeasure::Innings), rate("ERA", FieldMeasure::Rate),
                                                   count("SV"), count("BB"), count("SO"), projection}},
        {"BREAKOUT", names() + QVector<FieldDefinition>{club, age} + battingLine()
                         + QVector<FieldDefinition>{projection}},
        {"BREAKPIT", names()
                         + QVector<FieldDefinition>{club, age, rate("ERA", FieldMeasure::Rate),
                                                    rate("IP", FieldMeasure::Innings), count("SO"), count("W"),
                                                    count("L"), rate("WHIP", FieldMeasure::Rate), projection}},
        {"BIGMOVES", {text("Move", 120), text("Result")}},
    };
}

} // namespace

QString FieldDefinition::declaredType() const
{
    // Integer and Real return at once; Text leaves the switch for the width test.
    switch (type) {
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Real:
        return QStringLiteral("REAL");
    case FieldType::Text:
        break;
    }
    // Width 15 gives "VARCHAR(15)"; width 0 gives "TEXT".
    return width > 0 ? QStringLiteral("VARCHAR(%1)").arg(width) : QStringLiteral("TEXT");
}

int TableDefinition::fieldIndex(const QString &fieldName) const
{
    // A linear search where the first match wins; the index is the field's place in fields, the
    // order in which TableFile::append takes its values.
    for (int index = 0; index < fields.size(); ++index)
        if (fields[index].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

IndexDefinition TableDefinition::nameIndex() const
{
    // Every name field both orders the index and compares ignoring letter case.
    return {name + QStringLiteral("_BY_NAME"), nameOrder, nameOrder};
}

IndexDefinition TableDefinition::positionIndex() const
{
    // The position field leads and is not listed as ignoring case, so position codes compare
    // exactly; the names then order each position's rows.
    return {name + QStringLiteral("_BY_POSITION"), QStringList{positionField} + nameOrder, nameOrder};
}

QVector<IndexDefinition> TableDefinition::indexes() const
{
    QVector<IndexDefinition> all;
    // The name index, when there is one, always comes before the position index.
    if (!nameOrder.isEmpty())
        all << nameIndex();
    if (!positionField.isEmpty())
        all << positionIndex();
    return all;
}

QVector<QPair<QString, QString>> TableDefinition::columnDeclarations() const
{
    QVector<QPair<QString, QString>> declarations;
    for (const FieldDefinition &field : fields)
        declarations.append({field.name, field.declaredType() + (field.name == key ? " PRIMARY KEY" : "")});
    return declarations;
}

const QVector<TableDefinition> &TableSchema::tables()
{
    // Built on first call and never changed afterwards, so the pointers find returns into it stay
    // valid; the order is hitters, pitchers, teams, then the lists.
    static const QVector<TableDefinition> all = QVector<TableDefinition>{hitters(), pitchers(), teams()} + lists();
    return all;
}

const TableDefinition *TableSchema::find(const QString &name)
{
    QString bare = name;
    // Only a trailing ".DB" in any letter case is removed: "btrmast.db" becomes "btrmast", which
    // then matches BTRMAST.
    if (bare.endsWith(QStringLiteral(".DB"), Qt::CaseInsensitive))
        bare.chop(3);
    for (const TableDefinition &table : tables())
        if (table.name.compare(bare, Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

QStringList TableSchema::tableNames()
{
    QStringList names;
    for (const TableDefinition &table : tables())
        names << table.name;
    return names;
}

QStringList TableSchema::fixedValues(FieldValues values)
{
    switch (values) {
    case FieldValues::HitterPosition:
        return {"C", "1B", "2B", "3B", "SS", "OF", "DH"};
    case FieldValues::PitcherPosition:
        return {"SP", "RP"};
    case FieldValues::TeamKey: {
        // Worked out on each call, in the order allTeams gives the teams.
        QStringList keys;
        for (const Team &team : allTeams())
            keys << team.key;
        return keys;
    }
    case FieldValues::Any:
    // Banner names depend on the banners installed, so no fixed list is kept here.
    case FieldValues::BannerName:
        break;
    }
    return {};
}

QString TableSchema::battingField(BattingStat statistic, int season)
{
    // The season must lie between 0 and FourYearLine; the club at FourYearLine gives an empty
    // string.
    return QString::fromLatin1(battingStatistics[int(statistic)].names[season]);
}

QString TableSchema::pitchingField(PitchingStat statistic, int season)
{
    return QString::fromLatin1(pitchingStatistics[int(statistic)].names[season]);
}

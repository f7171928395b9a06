/*
 * Checks imported values against a table's definition at four levels. Each value is checked for
 * its number's measure, or its text's width, emptiness and allowed values. Each record's stored
 * ratios are checked against the counts they come from. Keys are checked for repeats across
 * records, and the whole table for holding no records. The constructor works out the allowed
 * lists, the key field and one RatioCheck for each matching rule and season up front.
 * repeatedKey() keeps every key it sees, so one instance serves one file. installedBanners() lists
 * team names from the banner bitmaps.
 */
#include "tools/tables/ValueRules.h"

#include "schema/StoredFigures.h"
#include "schema/TableSchema.h"
#include "tools/tables/CsvValues.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

using TableSchema::battingField;
using TableSchema::pitchingField;

// A ratio a season stores beside the counts it is worked out from: stored
// to `places` decimals, it must be factor * (sum of numerators) /
// denominator (at-bats, or innings) to those places.
struct RatioRule {
    // The table name a rule applies to; other tables skip it.
    const char *table;
    // Turns a statistic and a season into that season's field name.
    QString (*field)(int statistic, int season);
    int ratio;
    // The statistics that are summed into the numerator.
    QVector<int> numerator;
    int denominator;
    // When true, the denominator is box-score innings, converted to outs.
    bool inInnings;
    // A multiplier for the ratio, such as 9 for ERA.
    int factor;
    int places;
};

// These wrappers turn the int back into each table's enum, so one pointer type serves both tables.
QString hitting(int statistic, int season) { return battingField(BattingStat(statistic), season); }
QString pitching(int statistic, int season) { return pitchingField(PitchingStat(statistic), season); }

// The four-year line is left out: its counts are averages per season, each
// rounded, while its ratios come from the seasons' totals.
const RatioRule ratioRules[] = {
    {"BTRMAST", hitting, int(BattingStat::Average), {int(BattingStat::Hits)}, int(BattingStat::AtBats), false, 1,
     StoredFigures::AveragePlaces},
    {"PITMAST", pitching, int(PitchingStat::Era), {int(PitchingStat::EarnedRuns)}, int(PitchingStat::Innings), true, 9,
     StoredFigures::RatePlaces},
    {"PITMAST", pitching, int(PitchingStat::Whip), {int(PitchingStat::Hits), int(PitchingStat::Walks)},
     int(PitchingStat::Innings), true, 1, StoredFigures::RatePlaces},
};

// A number read in place when it is what an import reads (a whole number
// or a real): QVariant's own conversion costs more than the rule it serves,
// checked on every value of a large file. Any other value converts as
// QVariant converts it.
double realOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        // The value is read straight from the variant's storage, because the case has already
        // fixed its type.
        return double(*static_cast<const qlonglong *>(value.constData()));
    case QMetaType::Double:
        return *static_cast<const double *>(value.constData());
    default:
        return value.toDouble();
    }
}

qint64 wholeOf(const QVariant &value)
{
    // A whole number is read in place, as in realOf, and anything else converts.
    return value.typeId() == QMetaType::LongLong ? *static_cast<const qlonglong *>(value.constData())
                                                 : value.toLongLong();
}

QString numberText(const QVariant &value)
{
    // The number is quoted as the CSV export would write it, so the message shows the figure the
    // user typed.
    QByteArray text;
    CsvValues::append(text, value);
    return '\'' + QString::fromLatin1(text) + '\'';
}

// What a number field's measure rules out.
QString measureProblem(FieldMeasure measure, const QVariant &value)
{
    const double number = realOf(value);
    switch (measure) {
    case FieldMeasure::Count:
        if (number < 0)
            return QStringLiteral("%1 is below 0: a count never is").arg(numberText(value));
        break;
    case FieldMeasure::Innings:
        if (number < 0)
            return QStringLiteral("%1 is below 0: innings never are").arg(numberText(value));
        // outsOf gives nothing when the figure after the point is not 0, 1 or 2. For example,
        // 183.2 passes and 183.3 fails.
        if (!StoredFigures::outsOf(number))
            return QStringLiteral("%1 is not innings in box-score notation: the figure after the point counts "
                                  "thirds, so it is 0, 1 or 2 (183.2 is 183 2/3 innings)")
                .arg(numberText(value));
        break;
    // An average is a fraction, so 0.350 passes, while 350 or 1.2 fail.
    case FieldMeasure::Average:
        if (number < 0 || number > 1)
            return QStringLiteral("%1 is out of range: an average is between 0 and 1").arg(numberText(value));
        break;
    case FieldMeasure::Rate:
        if (number < 0)
            return QStringLiteral("%1 is below 0: an ERA or a WHIP never is").arg(numberText(value));
        break;
    case FieldMeasure::Any:
        break;
    }
    return {};
}

// Why a screen needs a value in a field it keys on.
QString emptyReason(FieldValues values)
{
    // HitterPosition and PitcherPosition share one reason. Every other kind, Any included, falls
    // through to the ordering reason.
    switch (values) {
    case FieldValues::HitterPosition:
    case FieldValues::PitcherPosition:
        return QStringLiteral("empty: a player without a position code is shown on no card");
    case FieldValues::TeamKey:
        return QStringLiteral("empty: no team button shows a record without its team key");
    case FieldValues::BannerName:
        return QStringLiteral("empty: the card shows the player's banner from it");
    case FieldValues::Any:
        break;
    }
    return QStringLiteral("empty: the cards order and find players by it");
}

QString unexpectedReason(FieldValues values, const QString &value)
{
    // Any gives no reason, because problem() never looks up allowed values for it.
    switch (values) {
    case FieldValues::HitterPosition:
        return QStringLiteral("%1 is not a position code the hitter card shows").arg(CsvValues::quoted(value));
    case FieldValues::PitcherPosition:
        return QStringLiteral("%1 is not a position code the pitcher card shows").arg(CsvValues::quoted(value));
    case FieldValues::TeamKey:
        return QStringLiteral("%1 is not the key of a team button").arg(CsvValues::quoted(value));
    case FieldValues::BannerName:
        return QStringLiteral("%1 names no banner bitmap").arg(CsvValues::quoted(value));
    case FieldValues::Any:
        break;
    }
    return {};
}

}

ValueRules::ValueRules(const TableDefinition &table, QStringList banners) : m_table(table)
{
    // m_allowed runs parallel to the fields. A banner field takes the installed banners and every
    // other field its fixed list.
    for (const FieldDefinition &field : table.fields)
        m_allowed << (field.values == FieldValues::BannerName ? banners : TableSchema::fixedValues(field.values));
    // A table without a key leaves m_keyField as it was, and copyRecords skips the key check when
    // that is below 0.
    if (!table.key.isEmpty())
        m_keyField = table.fieldIndex(table.key);
    // Each rule for this table gives one check per season, with the field indexes looked up once.
    for (int rule = 0; rule < int(std::size(ratioRules)); ++rule) {
        const RatioRule &ratio = ratioRules[rule];
        if (table.name != QLatin1String(ratio.table))
            continue;
        for (int season = 0; season < TableSchema::SeasonCount; ++season) {
            // Stored to its places, rounded either way at a half.
            RatioCheck check{table.fieldIndex(ratio.field(ratio.ratio, season)), {},
                             table.fieldIndex(ratio.field(ratio.denominator, season)), rule,
                             0.5 * std::pow(10.0, -ratio.places) + 1e-9};
            for (const int statistic : ratio.numerator)
                check.numerator << table.fieldIndex(ratio.field(statistic, season));
            m_ratios << check;
        }
    }
}

QString ValueRules::problem(int field, const QVariant &value) const
{
    const FieldDefinition &definition = m_table.fields[field];
    // A number is checked only when its field has a measure and holds a value. Any non-text field
    // skips the text rules below.
    if (definition.type != FieldType::Text)
        return definition.measure == FieldMeasure::Any || value.isNull() ? QString()
                                                                         : measureProblem(definition.measure, value);
    const QString text = value.toString();
    // An empty text is a problem only in a required field, with a reason picked by the field's
    // kind of values.
    if (text.isEmpty())
        return definition.required ? emptyReason(definition.values) : QString();
    // The width is counted in QChars, and a width of 0 sets no limit.
    if (definition.width > 0 && text.size() > definition.width)
        return QStringLiteral("%1 has %2 characters; the field holds %3")
            .arg(CsvValues::quoted(text))
            .arg(text.size())
            .arg(definition.width);
    const QStringList &allowed = m_allowed[field];
    // The reason lists every allowed value, so the user sees what to write.
    if (definition.values != FieldValues::Any && !allowed.contains(text))
        return QStringLiteral("%1; expected one of: %2")
            .arg(unexpectedReason(definition.values, text), allowed.join(QStringLiteral(", ")));
    return {};
}

QVector<ValueRules::FieldProblem> ValueRules::recordProblems(const QVector<QVariant> &values) const
{
    QVector<FieldProblem> problems;
    // Each problem is filed under the ratio's field, not the counts.
    for (const RatioCheck &check : m_ratios)
        if (const QString reason = ratioProblem(check, values); !reason.isEmpty())
            problems.append({check.ratio, reason});
    return problems;
}

QString ValueRules::ratioProblem(const RatioCheck &check, const QVector<QVariant> &values) const
{
    const RatioRule &rule = ratioRules[check.rule];
    const QVariant &stored = values[check.ratio];
    const QVariant &denominator = values[check.denominator];
    // Any empty value among the ratio, the denominator or the numerators leaves nothing to
    // compare.
    if (stored.isNull() || denominator.isNull())
        return {};
    qint64 sum = 0;
    for (const int field : check.numerator) {
        if (values[field].isNull())
            return {};
        sum += wholeOf(values[field]);
    }
    // Innings become outs, while at-bats are used as they are; both end up in outs.
    const std::optional<qint64> outs = rule.inInnings ? StoredFigures::outsOf(realOf(denominator))
                                                      : std::optional<qint64>(wholeOf(denominator));
    if (!outs || *outs <= 0)
        return {};   // no ratio to hold it to
    // Example: 20 earned runs over 183.2 innings (551 outs, 183.667 innings) gives 9 × 20 /
    // 183.667 = 0.980. For hitters, 150 hits in 500 at-bats gives 0.300.
    const double exact = rule.factor * double(sum) / (rule.inInnings ? *outs / 3.0 : double(*outs));
    if (std::abs(realOf(stored) - exact) <= check.tolerance)
        return {};
    QStringList names;
    QStringList counts;
    for (const int field : check.numerator) {
        names << m_table.fields[field].name;
        counts << QString::number(values[field].toLongLong());
    }
    const auto formula = [&](const QStringList &terms) {
        // More than one numerator term is bracketed, and a factor of 1 is not shown.
        const QString top = terms.size() > 1 ? '(' + terms.join(" + ") + ')' : terms.first();
        return (rule.factor != 1 ? QString::number(rule.factor) + " × " : QString()) + top + " / ";
    };
    QByteArray denominatorText;
    CsvValues::append(denominatorText, denominator);
    // The message gives the formula twice, once by field names and once with this record's
    // numbers, then the exact value to the stored places.
    return QStringLiteral("%1 is not %2%3 (%4%5 = %6 to %7 places)")
        .arg(numberText(stored), formula(names), m_table.fields[check.denominator].name, formula(counts),
             QString::fromLatin1(denominatorText), QString::number(exact, 'f', rule.places))
        .arg(rule.places);
}

QString ValueRules::tableProblem(qint64 records) const
{
    // The cards show one player of the table or fail: with none, every card of it fails.
    if (!m_table.nameOrder.isEmpty() && records == 0)
        return QStringLiteral("holds no player: every card of %1 needs at least one to show").arg(m_table.name);
    return {};
}

QString ValueRules::repeatedKey(const QVariant &value, const QString &where)
{
    // Keys are compared as text. The first place each key was seen is kept, so a repeat can name
    // it.
    const QString key = value.toString();
    const auto seen = m_keysSeen.constFind(key);
    if (seen != m_keysSeen.constEnd())
        return QStringLiteral("%1 is given twice (first at %2): the screen would show only one of them")
            .arg(CsvValues::quoted(key), *seen);
    m_keysSeen.insert(key, where);
    return {};
}

QStringList installedBanners(const QString &installFolder)
{
    QStringList banners;
    // Only files are listed, sorted by name. The suffix is checked again below, case and all.
    const QFileInfoList bitmaps = QDir(installFolder).entryInfoList({"*.bmp"}, QDir::Files, QDir::Name);
    for (const QFileInfo &bitmap : bitmaps) {
        // The cards load AS.bmp for "A's" and append ".bmp" exactly: only
        // that suffix, in lower case, names a banner.
        // A "@2x" file is a banner's double-size version, not a club.
        if (!bitmap.fileName().endsWith(QLatin1String(".bmp")) || bitmap.fileName().endsWith(QLatin1String("@2x.bmp")))
            continue;
        const QString team = bitmap.completeBaseName();
        // AS.bmp stands for the team "A's". Every other banner is named by its base name.
        banners << (team == QLatin1String("AS") ? QStringLiteral("A's") : team);
    }
    return banners;
}

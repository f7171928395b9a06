#include "tools/tables/ValueRules.h"

#include "schema/TableSchema.h"
#include "tools/tables/CsvValues.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Why a screen needs a value in a field it keys on.
QString emptyReason(FieldValues values)
{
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
    for (const FieldDefinition &field : table.fields)
        m_allowed << (field.values == FieldValues::BannerName ? banners : TableSchema::fixedValues(field.values));
    if (!table.key.isEmpty())
        m_keyField = table.fieldIndex(table.key);
}

QString ValueRules::problem(int field, const QVariant &value) const
{
    const FieldDefinition &definition = m_table.fields[field];
    if (definition.type != FieldType::Text)
        return {};
    const QString text = value.toString();
    if (text.isEmpty())
        return definition.required ? emptyReason(definition.values) : QString();
    if (definition.width > 0 && text.size() > definition.width)
        return QStringLiteral("%1 has %2 characters; the field holds %3")
            .arg(CsvValues::quoted(text))
            .arg(text.size())
            .arg(definition.width);
    const QStringList &allowed = m_allowed[field];
    if (definition.values != FieldValues::Any && !allowed.contains(text))
        return QStringLiteral("%1; expected one of: %2")
            .arg(unexpectedReason(definition.values, text), allowed.join(QStringLiteral(", ")));
    return {};
}

QString ValueRules::repeatedKey(const QVariant &value, const QString &where)
{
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
    const QFileInfoList bitmaps = QDir(installFolder).entryInfoList({"*.bmp"}, QDir::Files, QDir::Name);
    for (const QFileInfo &bitmap : bitmaps) {
        // The cards load AS.bmp for "A's" and append ".bmp" exactly: only
        // that suffix, in lower case, names a banner.
        // A "@2x" file is a banner's double-size version, not a club.
        if (!bitmap.fileName().endsWith(QLatin1String(".bmp")) || bitmap.fileName().endsWith(QLatin1String("@2x.bmp")))
            continue;
        const QString team = bitmap.completeBaseName();
        banners << (team == QLatin1String("AS") ? QStringLiteral("A's") : team);
    }
    return banners;
}

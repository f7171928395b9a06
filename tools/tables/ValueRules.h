#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct TableDefinition;

// The rules a table's values follow where the screens depend on them: a
// text no longer than its field, a value in every field a screen keys on,
// position codes, team keys and banner names exactly as a screen matches
// them, and a team key only once. Import and check apply the same rules.
class ValueRules {
public:
    // banners: the team values that name an installed banner bitmap.
    ValueRules(const TableDefinition &table, QStringList banners);

    // What is wrong with a value of a field (by its index in the
    // definition); empty when nothing is.
    QString problem(int field, const QVariant &value) const;
    // For the table's key field: what is wrong when the value came before,
    // at `where` ("line 3"); the value is remembered with `where` otherwise.
    QString repeatedKey(const QVariant &value, const QString &where);
    int keyField() const { return m_keyField; }

private:
    const TableDefinition &m_table;
    QVector<QStringList> m_allowed;   // per field; empty: any value
    int m_keyField = -1;
    QHash<QString, QString> m_keysSeen;
};

// The team values with a banner bitmap in the install folder: the bitmaps'
// names, with "A's" for AS.bmp as the cards load it.
QStringList installedBanners(const QString &installFolder);

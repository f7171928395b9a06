/*
 * Checks one stored table against its TableDefinition and returns the problems found as text.
 * check opens the file read-only and runs SQLite's integrity check; a damaged file stops the check
 * there. It then compares the table name, matches fields by name ignoring letter case, and checks
 * declared types, the name and position indexes and a unique key index. Last, it reads every row
 * through ValueRules, with value problems capped at MaxValueProblems. Any Failure is returned as a
 * single line.
 */
#include "tools/tables/TableCheck.h"

#include "schema/TableSchema.h"
#include "platform/Failure.h"
#include "platform/db/TableConnection.h"
#include "tools/tables/CsvValues.h"
#include "tools/tables/ValueRules.h"

#include <QDir>
#include <QSqlQuery>
#include <QVector>

#include <algorithm>

namespace {

// Reads every row of a query to its end: a half-read SELECT holds a read lock.
template <typename Visit>
void eachRow(const TableConnection &table, const QString &sql, Visit visit)
{
    QSqlQuery query = table.prepare(sql);
    table.exec(query);
    while (query.next())
        visit(query);
    query.finish();
}

struct Column {
    QString name;
    QString declaredType;
};

QVector<Column> columnsOf(const TableConnection &table)
{
    QVector<Column> columns;
    eachRow(table, "PRAGMA table_info(" + table.table() + ")",
            [&](const QSqlQuery &row) { columns.append({row.value(1).toString(), row.value(2).toString()}); });
    return columns;
}

// An index of the table: its key columns with their collations, and
// whether it is unique.
struct Index {
    QStringList columns;
    QStringList collations;
    bool unique = false;
};

// The index names are gathered before any index_xinfo runs, so no two of these queries are open at
// once. index_xinfo gives seqno, cid, name, desc, coll and key, so 5 is the key flag, 4 the
// collation, and 1 and 2 the column id and name.
QVector<Index> indexesOf(const TableConnection &table)
{
    QVector<Index> indexes;
    QStringList names;
    QVector<bool> unique;
    eachRow(table, "PRAGMA index_list(" + table.table() + ")", [&](const QSqlQuery &row) {
        names << row.value(1).toString();
        unique << row.value(2).toBool();
    });
    for (int i = 0; i < names.size(); ++i) {
        Index index;
        index.unique = unique[i];
        eachRow(table, "PRAGMA index_xinfo(" + TableConnection::quote(names[i]) + ")", [&](const QSqlQuery &row) {
            // Key columns only; an expression (cid -2) names no column.
            if (row.value(5).toBool()) {
                // An expression key gets an empty name, which matches no wanted field.
                index.columns << (row.value(1).toInt() >= 0 ? row.value(2).toString() : QString());
                index.collations << row.value(4).toString();
            }
        });
        indexes << index;
    }
    return indexes;
}

// Whether the index leads with these fields, in order, each compared
// ignoring letter case exactly where the wanted one does.
bool startsWith(const Index &index, const IndexDefinition &wanted)
{
    if (index.columns.size() < wanted.fields.size())
        return false;
    for (int i = 0; i < wanted.fields.size(); ++i) {
        if (index.columns[i].compare(wanted.fields[i], Qt::CaseInsensitive) != 0)
            return false;
        const bool ignoresCase = index.collations[i].compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0;
        if (ignoresCase != wanted.ignoringCase.contains(wanted.fields[i]))
            return false;
    }
    return true;
}

bool hasIndex(const QVector<Index> &indexes, const IndexDefinition &wanted)
{
    return std::any_of(indexes.begin(), indexes.end(), [&](const Index &index) { return startsWith(index, wanted); });
}

// Turns each reason into a described line; an empty field gives the reason alone.
class TableProblems {
public:
    explicit TableProblems(const TableConnection &table) : m_table(table) {}
    void add(const QString &field, const QString &reason)
    {
        m_problems << m_table.describe(field.isEmpty() ? reason : field + ": " + reason);
    }
    QStringList take() { return std::move(m_problems); }

private:
    const TableConnection &m_table;
    QStringList m_problems;
};

}

TableCheck::TableCheck(QStringList banners) : m_banners(std::move(banners)) {}

QStringList TableCheck::check(const TableDefinition &definition, const QString &path) const
{
    try {
        const TableConnection table(path, TableConnection::Mode::ReadOnly);
        TableProblems problems(table);

        QStringList damage;
        eachRow(table, QStringLiteral("PRAGMA integrity_check"),
                [&](const QSqlQuery &row) { damage << row.value(0).toString(); });
        // A sound file returns exactly one row, "ok". Any other result is reported line by line,
        // and nothing else is checked.
        if (damage != QStringList{"ok"}) {
            for (const QString &reason : std::as_const(damage))
                problems.add({}, "damaged: " + reason);
            return problems.take();
        }
        // A wrong table name is reported, but the rest of the check still runs.
        if (table.tableName() != definition.name)
            problems.add({}, QStringLiteral("holds the table %1, expected %2").arg(table.tableName(), definition.name));

        // Fields, by name ignoring letter case as the screens bind them.
        const QVector<Column> columns = columnsOf(table);
        QVector<int> present;   // indexes into the definition's fields
        QStringList stored;     // their names as the table writes them
        // present and stored grow together, so the i-th selected column below is the field
        // present[i].
        for (int field = 0; field < definition.fields.size(); ++field) {
            const FieldDefinition &expected = definition.fields[field];
            const auto found = std::find_if(columns.begin(), columns.end(), [&](const Column &column) {
                return column.name.compare(expected.name, Qt::CaseInsensitive) == 0;
            });
            if (found == columns.end()) {
                problems.add(expected.name, "missing");
                continue;
            }
            // A field with the wrong declared type is reported but still read for its values.
            if (found->declaredType.compare(expected.declaredType(), Qt::CaseInsensitive) != 0)
                problems.add(expected.name, QStringLiteral("declared %1, expected %2")
                                                .arg(found->declaredType.isEmpty() ? "without a type" : found->declaredType,
                                                     expected.declaredType()));
            present << field;
            stored << TableConnection::quote(found->name);
        }

        const QVector<Index> indexes = indexesOf(table);
        if (!definition.nameOrder.isEmpty()) {
            // An empty table or a different first column both fail this test.
            if (columns.isEmpty() || columns.first().name.compare(definition.nameOrder.first(), Qt::CaseInsensitive) != 0)
                problems.add(definition.nameOrder.first(), "not the first field: the card's search keys on the first field");
            if (!hasIndex(indexes, definition.nameIndex()))
                problems.add({}, QStringLiteral("no index on %1 ignoring letter case (COLLATE NOCASE): the cards "
                                                "still work, but each step reads the whole table")
                                     .arg(definition.nameOrder.join(", ")));
        }
        if (!definition.positionField.isEmpty() && !hasIndex(indexes, definition.positionIndex()))
            problems.add({}, QStringLiteral("no index on %1, then %2 ignoring letter case (COLLATE NOCASE): the "
                                            "cards still work, but a position with few players reads the whole table")
                                 .arg(definition.positionField, definition.nameOrder.join(", ")));
        // The key is wanted without case folding, so a NOCASE key index fails startsWith. It must
        // also be unique and cover the key column alone.
        const IndexDefinition keyIndex{{}, {definition.key}, {}};
        if (!definition.key.isEmpty() && std::none_of(indexes.begin(), indexes.end(), [&](const Index &index) {
                return index.unique && index.columns.size() == 1 && startsWith(index, keyIndex);
            }))
            problems.add(definition.key, "not the table's key: nothing keeps a team from being given twice");

        // With no matching field there is nothing to select.
        if (stored.isEmpty())
            return problems.take();

        // Values, by the rules an import applies.
        ValueRules rules(definition, m_banners);
        int valueProblems = 0;
        qint64 row = 0;
        // Reused across rows: present fields are overwritten on each row, and absent ones stay
        // null throughout.
        QVector<QVariant> values(definition.fields.size());   // by field; a missing field stays null
        eachRow(table, "SELECT " + stored.join(", ") + " FROM " + table.table(), [&](const QSqlQuery &query) {
            // Rows are still counted after the cap, so tableProblem receives the full row count.
            ++row;
            if (valueProblems >= MaxValueProblems)
                return;
            const int problemsBefore = valueProblems;
            const auto report = [&](int field, const QString &reason) {
                problems.add(QStringLiteral("row %1: %2").arg(row).arg(definition.fields[field].name), reason);
                ++valueProblems;
            };
            for (int i = 0; i < present.size(); ++i) {
                const int field = present[i];
                const QVariant value = query.value(i);
                values[field] = value;
                const bool number = definition.fields[field].type != FieldType::Text;
                // A number field must come back as an integer or a double. The else-if chain
                // reports at most one problem per value: a type problem first, then a rule, then a
                // repeated key.
                if (number && !value.isNull() && value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Double)
                    report(field, QStringLiteral("%1 is not a number").arg(CsvValues::quoted(value.toString())));
                else if (const QString reason = rules.problem(field, value); !reason.isEmpty())
                    report(field, reason);
                else if (field == rules.keyField())
                    if (const QString repeated = rules.repeatedKey(value, QStringLiteral("row %1").arg(row));
                        !repeated.isEmpty())
                        report(field, repeated);
            }
            // Record rules run only on rows whose values were all accepted. The cap is tested at
            // the start of each row, so the last row can take the count past MaxValueProblems.
            if (valueProblems == problemsBefore)
                for (const ValueRules::FieldProblem &contradiction : rules.recordProblems(values))
                    report(contradiction.field, contradiction.reason);
        });
        // Says the listing was cut short, with the count actually reached.
        if (valueProblems >= MaxValueProblems)
            problems.add({}, QStringLiteral("stopped after %1 problems in its values").arg(valueProblems));
        // A rule over the whole table, given the number of rows read.
        if (const QString reason = rules.tableProblem(row); !reason.isEmpty())
            problems.add({}, reason);
        return problems.take();
    } catch (const Failure &failure) {
        // A failure replaces all problems gathered so far with its own text.
        return {failure.text()};
    }
}

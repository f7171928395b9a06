#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct TableDefinition;

// A table built by a conversion, row by row, each row with the place it
// comes from ("People.csv:412: abbotku01"), so that a problem an import
// finds in the row is reported where the user can see it.
class ConvertedTable {
public:
    explicit ConvertedTable(const TableDefinition &table);

    const TableDefinition &table() const { return *m_table; }
    int size() const { return int(m_rows.size()); }
    const QVector<QVariant> &row(int index) const { return m_rows[index]; }

    // A new row of null values, from the given place.
    void addRow(const QString &origin);
    // Sets a field of the last row, by its name in the definition.
    void set(const QString &field, const QVariant &value);
    void set(int field, const QVariant &value) { m_rows.last()[field] = value; }
    int fieldIndex(const QString &field) const;

    // Writes the table as a CSV file that import reads (as export writes
    // it); the origin of the record at each line is kept for origin().
    void writeCsv(const QString &path);
    // The place a record of the written file comes from, by its line; empty when none.
    QString origin(int line) const;

private:
    const TableDefinition *m_table;
    QVector<QVector<QVariant>> m_rows;
    QStringList m_origins;
    QVector<int> m_firstLines;   // per row, once written
};

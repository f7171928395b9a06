/*
 * Collects the rows of a table as QVariant vectors laid out like the definition's fields, each row
 * paired with its origin text. Rows are filled by calling addRow and then set, which always writes
 * into the last row added. writeCsv writes a header line and then one record per row, noting the
 * file line where each record starts. origin maps a line of the written file back to its row's
 * origin, so it answers only after writeCsv has run.
 */
#include "tools/tables/ConvertedTable.h"

#include "platform/Failure.h"
#include "schema/TableSchema.h"
#include "tools/tables/CsvValues.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

ConvertedTable::ConvertedTable(const TableDefinition &table) : m_table(&table) {}

void ConvertedTable::addRow(const QString &origin)
{
    // The row holds one null QVariant per field of the definition, so any field never set is
    // written as a null value.
    m_rows.append(QVector<QVariant>(m_table->fields.size()));
    m_origins << origin;
}

int ConvertedTable::fieldIndex(const QString &field) const
{
    const int index = m_table->fieldIndex(field);
    if (index < 0)
        throw Failure(QStringLiteral("%1 has no field %2").arg(m_table->name, field));
    return index;
}

void ConvertedTable::set(const QString &field, const QVariant &value) { set(fieldIndex(field), value); }

void ConvertedTable::writeCsv(const QString &path)
{
    QByteArray text;
    for (const FieldDefinition &field : m_table->fields) {
        if (!text.isEmpty())
            text.append(',');
        CsvValues::appendText(text, field.name.toUtf8());
    }
    text.append("\r\n");
    int line = 2;
    // Cleared first, so writing the table again rebuilds the line map instead of appending to the
    // old one.
    m_firstLines.clear();
    for (const QVector<QVariant> &row : std::as_const(m_rows)) {
        m_firstLines << line;
        const qsizetype start = text.size();
        for (int field = 0; field < row.size(); ++field) {
            if (field > 0)
                text.append(',');
            CsvValues::append(text, row[field]);
        }
        text.append("\r\n");
        // A text that spans lines moves the next record down.
        line += int(std::count(text.cbegin() + start, text.cend(), '\n'));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Failure(
            QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

QString ConvertedTable::origin(int line) const
{
    const auto after = std::upper_bound(m_firstLines.begin(), m_firstLines.end(), line);
    if (after == m_firstLines.begin())
        return {};
    return m_origins[int(after - m_firstLines.begin()) - 1];
}

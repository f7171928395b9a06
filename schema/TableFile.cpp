#include "schema/TableFile.h"

#include "schema/TableSchema.h"

TableFile::TableFile(const QString &path, const TableDefinition &table)
    : m_connection(path, TableConnection::Mode::Create), m_nameOrder(table.nameOrder), m_nameIndex(table.nameIndex())
{
    // The file is written once from scratch and put in place only when it is
    // complete: a crash leaves a file that nothing reads, so no journal is needed.
    m_connection.run(QStringLiteral("PRAGMA journal_mode = OFF"));
    m_connection.run(QStringLiteral("PRAGMA synchronous = OFF"));
    m_connection.createTable(table.name, table.columnDeclarations());

    QStringList names;
    for (const FieldDefinition &field : table.fields) {
        names << m_connection.column(field.name);
        // Named placeholders: Qt binds them without formatting a name for every value.
        m_placeholders << ":v" + QString::number(m_placeholders.size());
    }
    m_connection.begin();
    m_insert.emplace(m_connection.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(m_connection.table(), names.join(", "), m_placeholders.join(", "))));
}

TableFile::~TableFile() = default;

void TableFile::append(const QVector<QVariant> &values)
{
    // Binding costs more than inserting; a value already bound from the row
    // before (a NULL season, a zero, the same club) stays bound.
    const bool firstRow = m_bound.isEmpty();
    m_bound.resize(values.size());
    for (int index = 0; index < values.size(); ++index) {
        const QVariant &value = values[index];
        QVariant &bound = m_bound[index];
        if (firstRow || bound.metaType() != value.metaType() || bound.isNull() != value.isNull() || bound != value) {
            m_insert->bindValue(m_placeholders[index], value);
            bound = value;
        }
    }
    m_connection.exec(*m_insert);
}

void TableFile::finish()
{
    m_insert.reset();
    if (!m_nameOrder.isEmpty()) {
        // The cards read names ignoring letter case: the index has their collation.
        QStringList columns;
        for (const QString &field : m_nameOrder)
            columns << m_connection.column(field) + " COLLATE NOCASE";
        m_connection.run(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                             .arg(TableConnection::quote(m_nameIndex), m_connection.table(), columns.join(", ")));
    }
    m_connection.commit();
}

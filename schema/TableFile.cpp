#include "schema/TableFile.h"

#include "schema/TableSchema.h"

TableFile::TableFile(const QString &path, const TableDefinition &table)
    : m_connection(path, TableConnection::Mode::Create), m_indexes(table.indexes())
{
    // The file is written once from scratch and put in place only when it is
    // complete: a crash leaves a file that nothing reads, so no journal is needed.
    m_connection.run(QStringLiteral("PRAGMA journal_mode = OFF"));
    m_connection.run(QStringLiteral("PRAGMA synchronous = OFF"));
    m_connection.createTable(table.name, table.columnDeclarations());

    QStringList names;
    for (const FieldDefinition &field : table.fields)
        names << field.name;
    m_connection.begin();
    m_insert = &m_connection.rowInserter(names);
}

TableFile::~TableFile() = default;

void TableFile::append(const QVector<QVariant> &values)
{
    m_insert->bindAll(values);
    m_insert->execute();
}

void TableFile::finish()
{
    // The indexes are built once the rows are in: faster than keeping them
    // up to date row by row.
    for (const IndexDefinition &index : std::as_const(m_indexes))
        m_connection.createIndex(index.name, index.fields, index.ignoringCase);
    m_connection.commit();
}

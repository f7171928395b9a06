#pragma once

#include "platform/db/TableConnection.h"

#include <QString>
#include <QVariant>
#include <QVector>

struct IndexDefinition;
struct TableDefinition;

// A new table file: one SQLite database holding one table as its definition
// declares it. Creating it replaces any file at that path; rows go in through
// one statement prepared on the engine, bound and run per row inside one
// transaction, and finish() builds the cards' indexes (if the table has
// them) and commits. A failure of SQLite throws a Failure naming the file.
class TableFile {
public:
    TableFile(const QString &path, const TableDefinition &table);
    ~TableFile();
    TableFile(const TableFile &) = delete;
    TableFile &operator=(const TableFile &) = delete;

    // Values in the order of the definition's fields; a null QVariant stores NULL.
    void append(const QVector<QVariant> &values);
    void finish();

private:
    TableConnection m_connection;
    QVector<IndexDefinition> m_indexes;
    TableStatement *m_insert = nullptr;   // kept by the connection
};

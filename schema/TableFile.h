#pragma once

#include "platform/db/TableConnection.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

struct TableDefinition;

// A new table file: one SQLite database holding one table as its definition
// declares it. Creating it replaces any file at that path; rows go in through
// one prepared statement inside one transaction, and finish() builds the
// cards' name index (if the table has one) and commits. A failure of SQLite
// throws a Failure naming the file.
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
    QStringList m_nameOrder;
    QString m_nameIndex;
    QStringList m_placeholders;
    QVector<QVariant> m_bound;   // what the statement holds now
    std::optional<QSqlQuery> m_insert;   // released before the connection
};

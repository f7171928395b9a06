#pragma once

#include "platform/Failure.h"
#include "platform/db/TableStatement.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;

// The one owner of a connection to one table file: a SQLite database holding
// one table. It names the connection uniquely, quotes identifiers one way
// (checked against the table's columns, since SQLite reads a double-quoted
// name that matches no column as a string), writes the SQL of the table
// layer, keeps its statements prepared, checks every statement so that the
// engine's own reason is reported, and raises every failure with the file's
// path.
class TableConnection {
public:
    struct Column {
        QString name;
        QString declaredType;
        int keyPosition = 0;   // place in the primary key from 1; 0 when not part of it
    };

    enum class Mode {
        ReadOnly,    // an existing file, never written
        ReadWrite,   // an existing file
        Create,      // a new file; one that is there is replaced
    };

    TableConnection(const QString &path, Mode mode);
    ~TableConnection();
    TableConnection(const TableConnection &) = delete;
    TableConnection &operator=(const TableConnection &) = delete;

    const QString &path() const { return m_path; }
    QSqlDatabase database() const;
    // The engine's own connection, which Qt's driver opened.
    sqlite3 *engine() const { return m_handle; }

    // The file's one table: its name, quoted, and its columns as declared.
    // Empty while a created file has no table yet.
    const QString &table() const { return m_quotedTable; }
    const QString &tableName() const { return m_tableName; }
    const QVector<Column> &columns() const { return m_columns; }
    QStringList columnNames() const;
    // A column of the table, quoted; a failure naming the file when there is none.
    QString column(const QString &name) const;

    // Creates the file's table (Create mode) with columns of the given
    // declared types.
    void createTable(const QString &name, const QVector<QPair<QString, QString>> &columns);
    // An index on columns of the table; the text of those listed in
    // ignoringCase compares ignoring letter case (SQLite's NOCASE).
    void createIndex(const QString &name, const QStringList &columns, const QStringList &ignoringCase);

    // What selectRows() reads of a row: the rowid, then the columns named, in
    // that order (all of them when none are named).
    QString selectList(const QStringList &columns) const;
    // The rows of the table where a condition holds, in an order: the
    // condition and the order as KeyRange writes them, values bound in order.
    TableRows selectRows(const QString &selectList, const QString &where, const QVariantList &binds,
                         const QString &orderBy = {});
    // The row of a rowid (none when there is no such row).
    TableRows selectRow(const QString &selectList, qint64 rowid);
    // The rows from a place (0-based) in an order, at most `count`.
    TableRows selectRowsAt(const QString &selectList, const QString &orderBy, qint64 place, qint64 count);
    qint64 countRows(const QString &where = {}, const QVariantList &binds = {});
    // Whether any row of the table holds a blob in the column.
    bool holdsBlobs(const QString &column);
    // A new row with these columns set; its rowid.
    qint64 insertRow(const QStringList &columns, const QVariantList &values);
    // Sets columns of the row at a rowid; false when there is no such row.
    bool updateRow(qint64 rowid, const QStringList &columns, const QVariantList &values);
    // The statement that inserts a row of the named columns, kept for a table
    // written row by row.
    TableStatement &rowInserter(const QStringList &columns);

    // A statement prepared on this connection; a failure with the engine's
    // reason when SQLite refuses it.
    QSqlQuery prepare(const QString &sql, bool forwardOnly = true) const;
    // Runs a prepared statement with these values bound in order.
    void exec(QSqlQuery &query, const QVariantList &binds = {}) const;
    // Prepares and runs a statement that returns no rows.
    void run(const QString &sql, const QVariantList &binds = {}) const;

    void begin();
    void commit();
    void rollback();

    // A failure text naming the file.
    QString describe(const QString &what) const;
    [[noreturn]] void fail(const QString &what) const;
    // A write the engine refused, in the user's terms: the file, what to do
    // about it, then the engine's own reason.
    QString refusal(const EngineFailure &failure) const;

    // An identifier in SQL quotes. Only for names not yet in the table.
    static QString quote(const QString &identifier);

private:
    friend class TableStatement;
    void open(QSqlDatabase &db, Mode mode);
    void readTable();
    TableStatement &statement(const QString &sql);
    [[noreturn]] void engineFail(const class QSqlError &error) const;
    // The engine's last failure on this connection.
    EngineFailure engineFailure() const;

    QString m_path;
    QString m_name;
    QString m_tableName;
    QString m_quotedTable;
    QVector<Column> m_columns;
    sqlite3 *m_handle = nullptr;
    // Kept statements by their text; a second one of a text is prepared
    // while the first is being read.
    std::unordered_map<QString, std::vector<std::unique_ptr<TableStatement>>> m_statements;
};

#pragma once

#include "platform/Failure.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A statement the engine refused, with the engine's result code
// (SQLITE_BUSY, SQLITE_READONLY, SQLITE_CONSTRAINT ...) for callers that
// explain the refusal in their own words.
class EngineFailure : public Failure {
public:
    EngineFailure(const QString &text, const QString &reason, int code)
        : Failure(text), m_reason(reason), m_code(code) {}
    const QString &reason() const { return m_reason; }   // the engine's own text
    int code() const { return m_code; }                 // the primary result code
private:
    QString m_reason;
    int m_code;
};

// The one owner of a connection to one table file: a SQLite database holding
// one table. It names the connection uniquely, quotes identifiers one way
// (checked against the table's columns, since SQLite reads a double-quoted
// name that matches no column as a string), checks every statement it
// prepares so that the engine's own reason is reported, and raises every
// failure with the file's path.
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

    // An identifier in SQL quotes. Only for names not yet in the table.
    static QString quote(const QString &identifier);

private:
    void open(QSqlDatabase &db, Mode mode);
    void readTable();
    [[noreturn]] void engineFail(const class QSqlError &error) const;

    QString m_path;
    QString m_name;
    QString m_tableName;
    QString m_quotedTable;
    QVector<Column> m_columns;
};

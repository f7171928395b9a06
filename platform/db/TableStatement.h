#pragma once

#include "platform/Failure.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QVariant>
#include <QVariantList>
#include <QVector>

struct sqlite3_stmt;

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

class TableConnection;

// A statement prepared once on a table connection and run again and again,
// straight on the engine: values bound by place (a value stays bound until
// another replaces it), rows read one at a time. Values read and bound as
// Qt's SQLite driver reads and binds them, so that either path gives the same
// values.
class TableStatement {
public:
    TableStatement(const TableConnection &connection, const QString &sql);
    ~TableStatement();
    TableStatement(const TableStatement &) = delete;
    TableStatement &operator=(const TableStatement &) = delete;

    // Binds a value to a place, from 0.
    void bind(int place, const QVariant &value);
    // Binds values to the places from 0 on, in order.
    void bindAll(const QVariantList &values);
    // Steps to the next row; false at the end, where the statement is ready
    // to run again. A failure of the engine throws.
    bool next();
    // Runs a statement that returns no rows.
    void execute();
    // Ends a reading before its end: a half-read SELECT holds a read lock.
    void finish();

    qint64 integer(int column) const;
    QVariant value(int column) const;

private:
    friend class TableConnection;
    friend class TableRows;
    int bindText(int index, QStringView text, QByteArray &held);
    const TableConnection &m_connection;
    sqlite3_stmt *m_statement = nullptr;
    // The bytes of bound text and blobs, kept alive while the engine reads
    // them; a place's buffer is reused by its next value.
    QVector<QByteArray> m_bound;
    QStringEncoder m_toUtf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    bool m_inUse = false;        // a reading has it
};

// One reading of a kept statement: the values bound on the way in, the
// statement finished and given back on every way out.
class TableRows {
public:
    TableRows(TableStatement &statement, const QVariantList &binds);
    ~TableRows();
    TableRows(const TableRows &) = delete;
    TableRows &operator=(const TableRows &) = delete;

    bool next() { return m_statement.next(); }
    qint64 integer(int column) const { return m_statement.integer(column); }
    QVariant value(int column) const { return m_statement.value(column); }

private:
    TableStatement &m_statement;
};

/*
 * Runs SQL straight through SQLite's C interface for one TableConnection. The constructor prepares
 * a persistent statement and sizes one byte buffer per parameter. bind turns Qt values into engine
 * values, next steps through rows and resets at the end or on failure, and value reads columns
 * back as Qt types. TableRows marks a statement in use for one reading: it binds on construction
 * and resets on destruction, so a kept statement is given back even when reading throws.
 */
#include "platform/db/TableStatement.h"

#include "platform/db/TableConnection.h"

#include <sqlite3.h>

namespace {

// A null as Qt's driver binds one: a null variant, text or bytes.
bool isNullValue(const QVariant &value)
{
    // A QString or QByteArray that is itself null also binds as NULL, even when the variant
    // holding it is not null; an empty, non-null string binds as empty text.
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(value.constData())->isNull();
    default:
        return false;
    }
}

}

TableStatement::TableStatement(const TableConnection &connection, const QString &sql) : m_connection(connection)
{
    const QByteArray text = sql.toUtf8();
    // A text the engine refuses throws the connection's last engine failure, with SQLite's own
    // reason.
    if (sqlite3_prepare_v3(connection.m_handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                           &m_statement, nullptr)
        != SQLITE_OK)
        throw connection.engineFailure();
    // One held buffer per parameter, so valid places run from 0 to count-1; a statement without
    // parameters accepts no bind.
    m_bound.resize(sqlite3_bind_parameter_count(m_statement));
}

TableStatement::~TableStatement() { sqlite3_finalize(m_statement); }

void TableStatement::bind(int place, const QVariant &value)
{
    // For example, a statement with 2 parameters accepts places 0 and 1; place 2 fails naming the
    // file.
    if (place < 0 || place >= m_bound.size())
        m_connection.fail(QStringLiteral("a value for place %1 of a statement with %2").arg(place).arg(m_bound.size()));
    // SQLite numbers parameters from 1.
    const int index = place + 1;
    const void *data = value.constData();
    int result = SQLITE_OK;
    if (isNullValue(value)) {
        result = sqlite3_bind_null(m_statement, index);
    } else {
        // Numbers are read in place: a conversion through QVariant costs more
        // than the engine's own work on a row written by an import.
        switch (value.typeId()) {
        case QMetaType::QString:
            result = bindText(index, *static_cast<const QString *>(data), m_bound[place]);
            break;
        case QMetaType::QByteArray: {
            QByteArray &held = m_bound[place];
            held = *static_cast<const QByteArray *>(data);
            // SQLITE_STATIC means the engine keeps a pointer, not a copy, so the bytes live in
            // m_bound until this place is bound again.
            result = sqlite3_bind_blob(m_statement, index, held.constData(), int(held.size()), SQLITE_STATIC);
            break;
        }
        case QMetaType::Int:
            result = sqlite3_bind_int(m_statement, index, *static_cast<const int *>(data));
            break;
        case QMetaType::Bool:
            result = sqlite3_bind_int(m_statement, index, *static_cast<const bool *>(data));
            break;
        case QMetaType::Double:
            result = sqlite3_bind_double(m_statement, index, *static_cast<const double *>(data));
            break;
        case QMetaType::UInt:
            // Widened to 64 bits so that values above INT_MAX stay positive.
            result = sqlite3_bind_int64(m_statement, index, *static_cast<const uint *>(data));
            break;
        case QMetaType::LongLong:
            result = sqlite3_bind_int64(m_statement, index, *static_cast<const qlonglong *>(data));
            break;
        default:
            // Any other type is bound as its text form.
            result = bindText(index, value.toString(), m_bound[place]);
            break;
        }
    }
    if (result != SQLITE_OK)
        throw m_connection.engineFailure();
}

void TableStatement::bindAll(const QVariantList &values)
{
    // Only the places the list covers are bound; later places keep their earlier values.
    for (int place = 0; place < values.size(); ++place)
        bind(place, values[place]);
}

int TableStatement::bindText(int index, QStringView text, QByteArray &held)
{
    // As UTF-8, the encoding of our table files, into the place's own
    // buffer: bound as UTF-16 the engine converts it again itself, a
    // character at a time, into a buffer of its own.
    held.resize(m_toUtf8.requiredSpace(text.size()));
    const char *end = m_toUtf8.appendToBuffer(held.data(), text);
    held.resize(end - held.constData());
    return sqlite3_bind_text(m_statement, index, held.constData(), int(held.size()), SQLITE_STATIC);
}

bool TableStatement::next()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE) {
        // Resetting at the end leaves the statement ready to run again with its bound values still
        // in place.
        sqlite3_reset(m_statement);
        return false;
    }
    // The failure is taken before the reset, while the engine's last error still belongs to this
    // step.
    const EngineFailure failure = m_connection.engineFailure();
    sqlite3_reset(m_statement);
    throw failure;
}

void TableStatement::execute()
{
    while (next()) {
    }
}

void TableStatement::finish() { sqlite3_reset(m_statement); }

qint64 TableStatement::integer(int column) const { return sqlite3_column_int64(m_statement, column); }

QVariant TableStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_NULL:
        // NULL is read as a null QVariant of type QString, matching isNullValue on the way in.
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    default:
        // column_bytes16 counts bytes, so 10 bytes become 5 QChars.
        return QString(static_cast<const QChar *>(sqlite3_column_text16(m_statement, column)),
                       sqlite3_column_bytes16(m_statement, column) / int(sizeof(QChar)));
    }
}

TableRows::TableRows(TableStatement &statement, const QVariantList &binds) : m_statement(statement)
{
    m_statement.bindAll(binds);
    // While in use, the connection's statement() can prepare a second statement of the same text.
    m_statement.m_inUse = true;
}

TableRows::~TableRows()
{
    // The reset ends a half-read SELECT, which would otherwise keep holding its read lock.
    m_statement.finish();
    m_statement.m_inUse = false;
}


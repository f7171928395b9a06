#include "platform/db/TableConnection.h"

#include "platform/Failure.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

#include <sqlite3.h>

namespace {

// SQLite sets twenty pages aside for each connection's cache before its first
// read: for nine table files nearly a megabyte, of which start-up reads a
// few pages. Pages are taken as they are read instead. A cache_size pragma
// would come too late, since it reads the schema first. This is the engine
// Qt's driver uses (the system's library); before the engine's first use
// only, so on a later call it does nothing.
void takeCachePagesAsRead()
{
    [[maybe_unused]] static const int once = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

QString uniqueConnectionName()
{
    static QAtomicInteger<int> serial;
    return QStringLiteral("quillomet-table-%1").arg(serial.fetchAndAddRelaxed(1) + 1);
}

// The engine's reason for a refused statement, in its own words.
QString engineReason(const QSqlError &error)
{
    const QString text = error.databaseText();
    return text.isEmpty() ? error.text() : text;
}

// The primary result code: the low byte of an extended code.
int primaryCode(const QSqlError &error) { return error.nativeErrorCode().toInt() & 0xff; }

enum : int { sqliteBusy = 5, sqliteLocked = 6, sqliteReadOnly = 8, sqliteCantOpen = 14, sqliteNotADatabase = 26 };

// The file's write-ahead log, which holds changes not yet in the file itself.
bool hasPendingLog(const QString &path) { return QFileInfo(path + QStringLiteral("-wal")).size() > 0; }

}

TableConnection::TableConnection(const QString &path, Mode mode) : m_path(path), m_name(uniqueConnectionName())
{
    const QFileInfo info(m_path);
    if (mode == Mode::Create) {
        if (info.exists() && !QFile::remove(m_path))
            fail(QStringLiteral("cannot replace the file: %1").arg(QFile(m_path).errorString()));
    } else {
        // SQLite would create a missing file; a table that is not there is a failure.
        if (!info.exists())
            fail(QStringLiteral("the file does not exist"));
        if (!info.isFile())
            fail(QStringLiteral("not a file"));
    }

    takeCachePagesAsRead();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    try {
        open(db, mode);
    } catch (...) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
        throw;
    }
}

TableConnection::~TableConnection()
{
    if (m_name.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
}

void TableConnection::open(QSqlDatabase &db, Mode mode)
{
    db.setDatabaseName(m_path);
    db.setConnectOptions(mode == Mode::ReadOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200")
                                                : QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    if (!db.open())
        fail(db.lastError().text());
    if (mode == Mode::Create)
        return;
    try {
        readTable();
    } catch (const EngineFailure &failure) {
        // A table in WAL mode needs its shared-memory file beside it, even to
        // be read; in a folder the user cannot write, read the file as it
        // stands, which is all of it when no change waits in its log.
        const bool walBlocked = failure.code() == sqliteReadOnly || failure.code() == sqliteCantOpen;
        if (mode != Mode::ReadOnly || !walBlocked)
            throw;
        if (hasPendingLog(m_path))
            fail(QStringLiteral("the folder %1 must be writable to read this table: it is in WAL mode and "
                                "has changes waiting in its log")
                     .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath())));
        db.close();
        db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open())
            fail(db.lastError().text());
        readTable();
    }
}

QSqlDatabase TableConnection::database() const { return QSqlDatabase::database(m_name, false); }

void TableConnection::readTable()
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid LIMIT 1"))) {
        const int code = primaryCode(query.lastError());
        if (code == sqliteNotADatabase)
            fail(QStringLiteral("not a database"));
        if (code == sqliteBusy || code == sqliteLocked)
            fail(QStringLiteral("locked by another process"));
        engineFail(query.lastError());
    }
    if (!query.next())
        fail(QStringLiteral("holds no table"));
    m_tableName = query.value(0).toString();
    m_quotedTable = quote(m_tableName);
    query.finish();

    m_columns.clear();
    QSqlQuery info = prepare(QStringLiteral("PRAGMA table_info(%1)").arg(m_quotedTable));
    exec(info);
    while (info.next())
        m_columns.append({info.value(1).toString(), info.value(2).toString(), info.value(5).toInt()});
}

QStringList TableConnection::columnNames() const
{
    QStringList names;
    for (const Column &column : m_columns)
        names << column.name;
    return names;
}

QString TableConnection::column(const QString &name) const
{
    for (const Column &column : m_columns)
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return quote(column.name);
    fail(QStringLiteral("field '%1' not found").arg(name));
}

void TableConnection::createTable(const QString &name, const QVector<QPair<QString, QString>> &columns)
{
    QStringList definitions;
    for (const auto &[column, type] : columns)
        definitions << quote(column) + ' ' + type;
    run(QStringLiteral("CREATE TABLE %1 (%2)").arg(quote(name), definitions.join(QStringLiteral(", "))));
    m_tableName = name;
    m_quotedTable = quote(name);
    m_columns.clear();
    for (const auto &[column, type] : columns)
        m_columns.append({column, type});
}

QSqlQuery TableConnection::prepare(const QString &sql, bool forwardOnly) const
{
    QSqlQuery query(database());
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        engineFail(query.lastError());
    return query;
}

void TableConnection::exec(QSqlQuery &query, const QVariantList &binds) const
{
    for (int i = 0; i < binds.size(); ++i)
        query.bindValue(i, binds[i]);
    if (!query.exec())
        engineFail(query.lastError());
}

void TableConnection::run(const QString &sql, const QVariantList &binds) const
{
    QSqlQuery query = prepare(sql);
    exec(query, binds);
    query.finish();
}

void TableConnection::begin()
{
    if (!database().transaction())
        engineFail(database().lastError());
}

void TableConnection::commit()
{
    QSqlDatabase db = database();
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        engineFail(error);
    }
}

void TableConnection::rollback() { database().rollback(); }

QString TableConnection::describe(const QString &what) const
{
    return QStringLiteral("Table file \"%1\": %2").arg(QDir::toNativeSeparators(m_path), what);
}

void TableConnection::fail(const QString &what) const { throw Failure(describe(what)); }

void TableConnection::engineFail(const QSqlError &error) const
{
    const QString reason = engineReason(error);
    throw EngineFailure(describe(reason), reason, primaryCode(error));
}

QString TableConnection::quote(const QString &identifier)
{
    return '"' + QString(identifier).replace('"', QStringLiteral("\"\"")) + '"';
}

/*
 * Opens one table file of a database folder through Qt's SQLite driver, under a connection name
 * unique to each object, and finds the file's first user table and its columns. Every SQL text the
 * cursor needs is built here from quoted identifiers and positional binds, and the prepared
 * statements are kept per SQL text so that repeated moves reuse them. Failures are thrown with the
 * file's path in front; engine failures also carry the engine's reason and primary result code,
 * which the read-only WAL fallback in open() and the user-facing refusal() text depend on. The
 * connection must be open before any row, index or transaction call, and it is torn down in the
 * destructor only.
 */
#include "platform/db/TableConnection.h"

#include "platform/Failure.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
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
    // The function-local static runs the sqlite3_config call on the first call of this function in
    // the process; its result is kept only to force that one initialization.
    [[maybe_unused]] static const int once = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

QString uniqueConnectionName()
{
    static QAtomicInteger<int> serial;
    // fetchAndAddRelaxed returns the value before the add, so the first connection's name ends in
    // 1, the next in 2. Only uniqueness matters here, so relaxed ordering is enough.
    return QStringLiteral("quillomet-table-%1").arg(serial.fetchAndAddRelaxed(1) + 1);
}

// The engine's reason for a refused statement, in its own words.
QString engineReason(const QSqlError &error)
{
    const QString text = error.databaseText();
    // The driver's message alone when it has one; otherwise the full text Qt composes.
    return text.isEmpty() ? error.text() : text;
}

// The primary result code: the low byte of an extended code.
int primaryCode(int code) { return code & 0xff; }
// The driver gives the native code as a string; text that is not a number becomes 0. An extended
// code such as SQLITE_BUSY_RECOVERY reduces to SQLITE_BUSY, which is what the switches below test.
int primaryCode(const QSqlError &error) { return primaryCode(error.nativeErrorCode().toInt()); }

// The file's write-ahead log, which holds changes not yet in the file itself.
bool hasPendingLog(const QString &path) { return QFileInfo(path + QStringLiteral("-wal")).size() > 0; }

// " WHERE condition", or nothing for every row.
QString whereClause(const QString &condition)
{
    // The leading space lets callers append the result straight after the table name.
    return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
}

// The engine under a connection of Qt's driver.
sqlite3 *engineHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    // Another driver, or a handle of another type, gives no engine pointer, and the caller fails.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

}

TableConnection::TableConnection(const QString &path, Mode mode) : m_path(path), m_name(uniqueConnectionName())
{
    const QFileInfo info(m_path);
    if (mode == Mode::Create) {
        // Create mode starts from an empty file: an existing one is removed, and the failure gives
        // Qt's reason when it cannot be.
        if (info.exists() && !QFile::remove(m_path))
            fail(QStringLiteral("cannot replace the file: %1").arg(QFile(m_path).errorString()));
    } else {
        // SQLite would create a missing file; a table that is not there is a failure.
        if (!info.exists())
            fail(QStringLiteral("the file does not exist"));
        // A folder of that name is refused here, before SQLite could report something less clear.
        if (!info.isFile())
            fail(QStringLiteral("not a file"));
    }

    // Called before the first connection is added, so the page cache setting can still reach the
    // engine.
    takeCachePagesAsRead();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    try {
        open(db, mode);
    } catch (...) {
        // The local handle is dropped before removeDatabase, since Qt keeps a connection alive
        // while any QSqlDatabase refers to it; clearing the name marks that nothing is registered.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
        throw;
    }
}

TableConnection::~TableConnection()
{
    // An empty name means the connection was never registered or was already removed.
    if (m_name.isEmpty())
        return;
    // The engine closes a connection only once its statements are gone.
    m_statements.clear();
    {
        // The braces end this handle's life before removeDatabase. Any transaction still open is
        // rolled back before closing, so an unfinished post is never kept.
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
    // Both modes wait up to 200 ms on a locked file before the engine reports it busy.
    db.setConnectOptions(mode == Mode::ReadOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200")
                                                : QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    if (!db.open())
        fail(db.lastError().text());
    // The raw handle serves the calls Qt does not offer: the last inserted rowid, the change count
    // and the engine's last error.
    m_handle = engineHandle(db);
    if (!m_handle)
        fail(QStringLiteral("the SQLite driver gives no engine connection"));
    // A new file has no table yet; createTable sets the names and columns.
    if (mode == Mode::Create)
        return;
    try {
        // The first statement is where the engine actually reads the file, so locking, WAL and
        // not-a-database problems appear here.
        readTable();
    } catch (const EngineFailure &failure) {
        // A table in WAL mode needs its shared-memory file beside it, even to
        // be read; in a folder the user cannot write, read the file as it
        // stands, which is all of it when no change waits in its log.
        const bool walBlocked = failure.code() == SQLITE_READONLY || failure.code() == SQLITE_CANTOPEN;
        // Only a read-only open falls back; a writable open that cannot reach its files fails as
        // it is.
        if (mode != Mode::ReadOnly || !walBlocked)
            throw;
        // With changes waiting in the log, reading the main file alone would show stale records,
        // so this is a failure rather than a fallback.
        if (hasPendingLog(m_path))
            fail(QStringLiteral("the folder %1 must be writable to read this table: it is in WAL mode and "
                                "has changes waiting in its log")
                     .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath())));
        db.close();
        // The path becomes a fully encoded file URL so that spaces and other characters survive,
        // and immutable=1 makes SQLite take no locks and need no shared-memory file; the busy
        // timeout is no longer set.
        db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open())
            fail(db.lastError().text());
        // Reopening makes a new engine connection, so the handle is taken again; a failure of the
        // second readTable propagates.
        m_handle = engineHandle(db);
        readTable();
    }
}

// false: the connection is only looked up, never reopened here.
QSqlDatabase TableConnection::database() const { return QSqlDatabase::database(m_name, false); }

void TableConnection::readTable()
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid LIMIT 1"))) {
        const int code = primaryCode(query.lastError());
        if (code == SQLITE_NOTADB)
            fail(QStringLiteral("not a database"));
        // Both busy and locked are reported as another process holding the file.
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            fail(QStringLiteral("locked by another process"));
        engineFail(query.lastError());
    }
    // A database with only internal tables, or none, counts as holding no table.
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
    // Matching ignores letter case but the quoted result keeps the declared spelling: "lst_nm_97"
    // yields "\"LST_NM_97\"". fail() throws, so no value is returned here.
    fail(QStringLiteral("field '%1' not found").arg(name));
}

void TableConnection::createTable(const QString &name, const QVector<QPair<QString, QString>> &columns)
{
    QStringList definitions;
    for (const auto &[column, type] : columns)
        definitions << quote(column) + ' ' + type;
    // Types are pasted into the SQL as given; only names are quoted.
    run(QStringLiteral("CREATE TABLE %1 (%2)").arg(quote(name), definitions.join(QStringLiteral(", "))));
    m_tableName = name;
    m_quotedTable = quote(name);
    m_columns.clear();
    for (const auto &[column, type] : columns)
        m_columns.append({column, type});
}

void TableConnection::createIndex(const QString &name, const QStringList &columns, const QStringList &ignoringCase)
{
    QStringList keys;
    for (const QString &field : columns)
        keys << column(field) + (ignoringCase.contains(field) ? QStringLiteral(" COLLATE NOCASE") : QString());
    run(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(quote(name), m_quotedTable, keys.join(QStringLiteral(", "))));
}

// ---------------------------------------------------------------- rows

TableStatement &TableConnection::statement(const QString &sql)
{
    // Statements are kept per SQL text. When every kept one is still in use, for example a scan
    // that needs the same query again while its rows are open, a new one is added. Each is held by
    // unique_ptr, so references returned earlier stay valid as the vector grows.
    auto &kept = m_statements[sql];
    for (const auto &statement : kept)
        if (!statement->m_inUse)
            return *statement;
    kept.push_back(std::make_unique<TableStatement>(*this, sql));
    return *kept.back();
}

QString TableConnection::selectList(const QStringList &columns) const
{
    // The rowid comes first in every select list, so a row's value 0 is always its rowid and the
    // fields follow.
    if (columns.isEmpty())
        return QStringLiteral("rowid, *");
    QStringList quoted{QStringLiteral("rowid")};
    for (const QString &name : columns)
        quoted << column(name);
    return quoted.join(QStringLiteral(", "));
}

TableRows TableConnection::selectRows(const QString &selectList, const QString &where, const QVariantList &binds,
                                      const QString &orderBy)
{
    // orderBy is appended as given, so it must bring its own leading space and ORDER BY.
    return TableRows(statement(QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM ") + m_quotedTable
                               + whereClause(where) + orderBy),
                     binds);
}

TableRows TableConnection::selectRow(const QString &selectList, qint64 rowid)
{
    return selectRows(selectList, QStringLiteral("rowid = ?"), {rowid});
}

TableRows TableConnection::selectRowsAt(const QString &selectList, const QString &orderBy, qint64 place, qint64 count)
{
    // Binds follow the placeholders, count then place: place 40 and count 20 give rows 40 to 59 of
    // that order, with no filter applied.
    return TableRows(statement(QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM ") + m_quotedTable
                               + orderBy + QStringLiteral(" LIMIT ? OFFSET ?")),
                     {count, place});
}

qint64 TableConnection::countRows(const QString &where, const QVariantList &binds)
{
    TableRows rows(statement(QStringLiteral("SELECT COUNT(*) FROM ") + m_quotedTable + whereClause(where)), binds);
    // COUNT(*) yields one row even for an empty table; the 0 covers a query that yields none.
    return rows.next() ? rows.integer(0) : 0;
}

bool TableConnection::holdsBlobs(const QString &name)
{
    // Blobs sort after every text: where an index leads with the column,
    // this is one seek.
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 >= x'' LIMIT 1").arg(m_quotedTable, column(name));
    TableRows rows(statement(sql), {});
    return rows.next();
}

qint64 TableConnection::insertRow(const QStringList &columns, const QVariantList &values)
{
    TableStatement &insert = rowInserter(columns);
    insert.bindAll(values);
    insert.execute();
    // The rowid the engine gave this connection's latest insert, which is the row just written.
    return sqlite3_last_insert_rowid(m_handle);
}

bool TableConnection::updateRow(qint64 rowid, const QStringList &columns, const QVariantList &values)
{
    QStringList assignments;
    for (const QString &name : columns)
        assignments << column(name) + QStringLiteral(" = ?");
    TableStatement &update = statement(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                           .arg(m_quotedTable, assignments.join(QStringLiteral(", "))));
    update.bindAll(values);
    // Values take binds 0 to n-1 and the rowid takes n, the final placeholder: with two columns
    // the rowid goes to bind 2.
    update.bind(int(values.size()), rowid);
    update.execute();
    // A rowid that no longer exists changes nothing, and the update reports false.
    return sqlite3_changes(m_handle) == 1;
}

TableStatement &TableConnection::rowInserter(const QStringList &columns)
{
    QStringList quoted;
    for (const QString &name : columns)
        quoted << column(name);
    // One placeholder per column, in the order of the names given.
    return statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(m_quotedTable, quoted.join(QStringLiteral(", ")),
                              QStringList(quoted.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
}

// ---------------------------------------------------------------- statements through Qt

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
    // Binds are positional, in the order of the question marks.
    for (int i = 0; i < binds.size(); ++i)
        query.bindValue(i, binds[i]);
    if (!query.exec())
        engineFail(query.lastError());
}

void TableConnection::run(const QString &sql, const QVariantList &binds) const
{
    QSqlQuery query = prepare(sql);
    exec(query, binds);
    // Releases the statement at once rather than when the query goes out of scope.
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
        // The error is saved before the rollback, which could replace the connection's last error,
        // and the rollback keeps the transaction from staying open.
        const QSqlError error = db.lastError();
        db.rollback();
        engineFail(error);
    }
}

void TableConnection::rollback() { database().rollback(); }

// ---------------------------------------------------------------- failures

QString TableConnection::describe(const QString &what) const
{
    // For example: Table file "C:\data\BTRMAST.DB": the file does not exist.
    return QStringLiteral("Table file \"%1\": %2").arg(QDir::toNativeSeparators(m_path), what);
}

void TableConnection::fail(const QString &what) const { throw Failure(describe(what)); }

void TableConnection::engineFail(const QSqlError &error) const
{
    const QString reason = engineReason(error);
    // Keeps the engine's own reason and primary code apart from the full text, for callers that
    // choose by code or quote the reason.
    throw EngineFailure(describe(reason), reason, primaryCode(error));
}

EngineFailure TableConnection::engineFailure() const
{
    const QString reason = QString::fromUtf8(sqlite3_errmsg(m_handle));
    // For failures reported by the engine directly rather than through Qt, read from the
    // connection's latest error.
    return EngineFailure(describe(reason), reason, primaryCode(sqlite3_extended_errcode(m_handle)));
}

QString TableConnection::refusal(const EngineFailure &failure) const
{
    const QFileInfo file(m_path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    QString advice;
    switch (failure.code()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        advice = QStringLiteral("another program is using the table; try again when it has finished");
        break;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
        // SQLite writes its journal beside the table: the folder must take new files.
        if (!QFileInfo(file.absolutePath()).isWritable())
            advice = QStringLiteral("the folder %1 must be writable").arg(folder);
        else if (!file.isWritable())
            advice = QStringLiteral("the file is read-only");
        else
            advice = QStringLiteral("the file cannot be written");
        break;
    case SQLITE_FULL:
        advice = QStringLiteral("the disk is full");
        break;
    case SQLITE_IOERR:
        advice = QStringLiteral("the file cannot be written");
        break;
    case SQLITE_CONSTRAINT:
        // The engine names a unique constraint in its message, which is the only sign told apart
        // here.
        advice = failure.reason().contains(QLatin1String("UNIQUE"))
                     ? QStringLiteral("another record already has this value")
                     : QStringLiteral("the table does not accept this change");
        break;
    default:
        advice = QStringLiteral("the table refused the change");
        break;
    }
    // For example: Cannot save to the table file "C:\data\BTRMAST.DB": the disk is full (database
    // or disk is full).
    return QStringLiteral("Cannot save to the table file \"%1\": %2 (%3).")
        .arg(QDir::toNativeSeparators(m_path), advice, failure.reason());
}

QString TableConnection::quote(const QString &identifier)
{
    // Embedded double quotes are doubled, so my"col becomes "my""col"; the copy keeps replace from
    // changing the caller's string.
    return '"' + QString(identifier).replace('"', QStringLiteral("\"\"")) + '"';
}

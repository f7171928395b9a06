#include "platform/db/ReplacedFileCheck.h"

#include "platform/db/TTable.h"
#include "platform/db/TableConnection.h"

#include <QDir>
#include <QSqlDriver>

#include <sqlite3.h>

void ReplacedFileCheck::refuseIfReplaced(const TableConnection &connection, const QString &path)
{
    // SQLite's own comparison of the open file with the file at its name.
    const QVariant handle = connection.database().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3 *database = *static_cast<sqlite3 *const *>(handle.constData());
    int moved = 0;
    if (database && sqlite3_file_control(database, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        throw TWriteRefused(QStringLiteral("Cannot save to the table file \"%1\": the table file was replaced by "
                                           "another program; restart to see it.")
                                .arg(QDir::toNativeSeparators(path)));
}

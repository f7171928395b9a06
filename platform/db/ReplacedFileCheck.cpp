#include "platform/db/ReplacedFileCheck.h"

#include "platform/db/TTable.h"
#include "platform/db/TableConnection.h"

#include <QDir>

#include <sqlite3.h>

void ReplacedFileCheck::refuseIfReplaced(const TableConnection &connection, const QString &path)
{
    // SQLite's own comparison of the open file with the file at its name.
    int moved = 0;
    if (sqlite3_file_control(connection.engine(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        throw TWriteRefused(QStringLiteral("Cannot save to the table file \"%1\": the table file was replaced by "
                                           "another program; restart to see it.")
                                .arg(QDir::toNativeSeparators(path)));
}

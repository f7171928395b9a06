#pragma once

#include <QString>
#include <QStringList>

// The database `Baseball` is a folder of table files, or several searched in
// order: the user's data folder before the shipped season, so that a table
// the user changed or imported is read from the user's copy. Where it lies is
// set once, when the program starts, or by a test.
namespace Database {

void setAliasPath(const QString &alias, const QString &folder);
void setAliasFolders(const QString &alias, const QStringList &folders);
// Tables of an alias that may be read but not written (the user's data
// folder cannot be): they open read-only, and an edit is refused with the
// reason given. Setting the alias's folders makes it writable again.
void setAliasReadOnly(const QString &alias, const QString &reason);
// Empty when the alias's tables may be written.
QString readOnlyReason(const QString &alias);
// The file of a table: in the first folder of the alias that holds it, else
// in the last one (where a missing table is reported).
QString tablePath(const QString &alias, const QString &tableName);

}

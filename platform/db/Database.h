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
// The folder an alias points to (the first one when it has several); a
// failure when the alias is not defined.
QString aliasPath(const QString &alias);
// The file of a table: in the first folder of the alias that holds it, else
// in the last one (where a missing table is reported).
QString tablePath(const QString &alias, const QString &tableName);

}

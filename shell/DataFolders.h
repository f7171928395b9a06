#pragma once

#include <QString>

// The database `Baseball` of this run: the user's own tables over the
// shipped season, or the one folder given on the command line.
namespace DataFolders {

// The table the program writes, copied into the user's data folder the
// first time the program starts for that user.
inline const QString writtenTable = QStringLiteral("TEAMPLAT.DB");

// Points the alias at the folders and makes sure the written table can be
// written. When it cannot (a data folder that cannot be created or written),
// the tables open read-only, edits are refused with the reason, and the
// result is the message to show once; empty otherwise.
QString openDatabase(const QString &installFolder, const QString &dataFolder);

}

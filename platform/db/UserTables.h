#pragma once

#include <QString>
#include <QStringList>

// Where a user's tables lie. The install folder's Baseball/ is the shipped
// season and is never written. Each user has a data folder,
// $XDG_DATA_HOME/quillomet/ (by default ~/.local/share/quillomet/), whose
// Baseball/ holds the tables that user changed or imported; such a copy is
// read in place of the shipped table. A database folder chosen by the user
// (--data) replaces both: every table is read and written there.
namespace UserTables {

// The user's data folder and its Baseball/; both end with '/'.
QString userDataFolder();
QString userBaseballFolder();
// <installFolder>/Baseball/.
QString shippedBaseballFolder(const QString &installFolder);

// The folders the database `Baseball` is read from, first match wins: the
// data folder alone when one is given, else the user's Baseball/ before the
// shipped one.
QStringList baseballFolders(const QString &installFolder, const QString &dataFolder = {});

// Creates the user's Baseball/ when it is not there and checks that files
// can be written in it. A failure naming the folder and the reason otherwise.
void makeUserBaseballFolder();
// Checks that files can be written in an existing folder (mode bits do not
// tell a full disk, nor anything when running as root). A failure naming
// the folder and the reason otherwise.
void requireWritable(const QString &folder);

// Gives the user a copy of a shipped table unless the user has one: copied
// under a temporary name, then renamed, so that another instance never
// opens half a file and never loses its copy to ours. A copy that is there
// is kept as it is, damaged or not. Nothing is copied when the shipped table
// is missing: opening the table reports that. A failure naming the file
// when the copy cannot be made.
void copyShippedTable(const QString &installFolder, const QString &tableName);

}

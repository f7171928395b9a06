#pragma once

#include "platform/db/FolderLock.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <optional>

// Where a user's tables lie, and how a program opens them. The install
// folder's Baseball/ is the shipped season and is never written. Each user
// has a data folder, $XDG_DATA_HOME/quillomet/ (by default
// ~/.local/share/quillomet/), whose Baseball/ holds the tables that user
// changed or imported; such a copy is read in place of the shipped table. A
// database folder chosen by the user (--data) replaces both: every table is
// read and written there.
namespace UserTables {

// The alias under which every program of ours opens the nine tables: the
// database `Baseball`.
inline constexpr QLatin1String alias{"Baseball"};

// The table the program writes, copied into the user's data folder the
// first time the program starts for that user.
inline const QString writtenTable = QStringLiteral("TEAMPLAT.DB");

// The user's data folder and its Baseball/; both end with '/'. An absolute
// $XDG_DATA_HOME, else $HOME/.local/share (a relative value is ignored, as
// the XDG rules ask). A failure saying so when HOME is unset or relative,
// with what else the user can do.
QString userDataFolder(const QString &orElse = QStringLiteral("give a database folder with --data DIR"));
QString userBaseballFolder();
// For help texts: the folder, or why there is none.
QString userBaseballFolderOrReason();
// <installFolder>/Baseball/.
QString shippedBaseballFolder(const QString &installFolder);

// The folders the database `Baseball` is read from, first match wins: the
// data folder alone when one is given, else the user's Baseball/ before the
// shipped one (the shipped one alone when the user has no data folder).
QStringList baseballFolders(const QString &installFolder, const QString &dataFolder = {});
// How to start a league folder, for a user whose --data folder is not there.
QString newFolderHint(const QString &installFolder, const QString &dataFolder);

// The lock as a reader of the folder the tables are written in (the data
// folder given, else the user's Baseball/), for a program that only reads
// them: an import under way is waited for, and never seen half done. None
// when the user has no data folder: the shipped season alone is read, and
// nothing writes it.
std::optional<FolderLock> readLock(const QString &dataFolder, FolderLock::Wait wait = FolderLock::readerWait);

// What a program does before it opens a table: points the alias `Baseball`
// at the folders, takes the lock of the folder it writes as a reader (and
// so mends an import a killed process left half done), and gets the written
// table ready. When it cannot be written (a data folder that cannot be
// created or written), the tables open read-only, edits are refused with the
// reason, and the result is that reason; empty otherwise. A
// failure when the data folder is missing or another program is changing
// its tables. The lock is held until the next call, or the end of the
// process.
QString openDatabase(const QString &installFolder, const QString &dataFolder);

}

#include "platform/db/UserTables.h"

#include "platform/Failure.h"
#include "platform/db/Database.h"
#include "platform/db/FolderLock.h"
#include "platform/db/TableSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include <unistd.h>

namespace {

QString asFolder(const QString &path) { return QDir::cleanPath(QDir(path).absolutePath()) + '/'; }

QString native(const QString &path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

QString systemReason(int error) { return QString::fromStdString(std::generic_category().message(error)); }

[[noreturn]] void cannotWrite(const QString &folder, const QString &reason)
{
    throw Failure(QStringLiteral("Cannot write in the folder %1: %2").arg(native(folder), reason));
}

[[noreturn]] void cannotRead(const QFile &file)
{
    throw Failure(QStringLiteral("Cannot read file %1: %2").arg(native(file.fileName()), file.errorString()));
}

// A path as a shell reads it back, for the commands a message suggests.
QString shellWord(const QString &path)
{
    static const QString plain = QStringLiteral("/._-+:@%=,");
    if (std::all_of(path.begin(), path.end(), [](QChar c) { return c.isLetterOrNumber() || plain.contains(c); }))
        return path;
    return '\'' + QString(path).replace('\'', QStringLiteral("'\\''")) + '\'';
}

void makeFolder(const QString &folder)
{
    // QDir::mkpath() gives no reason; the user needs one ("Read-only file system").
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).constData(), error);
    if (error)
        throw Failure(
            QStringLiteral("Cannot create the folder %1: %2").arg(native(folder), systemReason(error.value())));
}

// Checks that files can be written in an existing folder (mode bits do not
// tell a full disk, nor anything when running as root). A failure naming
// the folder and the reason otherwise.
void requireWritable(const QString &folder)
{
    QTemporaryFile probe(TableSwap::stagingTemplate(folder, QStringLiteral("probe")));
    if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush())
        cannotWrite(folder, probe.errorString());
}

// Gives the user a copy of a shipped table unless the user has one: copied
// under a staging name, then renamed, so that another instance never opens
// half a file and never loses its copy to ours. A copy that is there is kept
// as it is, damaged or not. Nothing is copied when the shipped table is
// missing: opening the table reports that.
void copyShippedTable(const QString &installFolder, const QString &tableName)
{
    const QString folder = UserTables::userBaseballFolder();
    const QString target = folder + tableName;
    QFile shipped(UserTables::shippedBaseballFolder(installFolder) + tableName);
    if (QFileInfo::exists(target) || !QFileInfo(shipped.fileName()).isFile())
        return;
    if (!shipped.open(QIODevice::ReadOnly))
        cannotRead(shipped);

    QTemporaryFile copy(TableSwap::stagingTemplate(folder, tableName));
    if (!copy.open())
        cannotWrite(folder, copy.errorString());
    while (!shipped.atEnd()) {
        const QByteArray chunk = shipped.read(1 << 16);
        if (chunk.isEmpty())
            cannotRead(shipped);
        if (copy.write(chunk) != chunk.size())
            cannotWrite(folder, copy.errorString());
    }
    // On the disk before it has its name, so that a crash never leaves an
    // empty table under the real name.
    if (!copy.flush())
        cannotWrite(folder, copy.errorString());
    if (::fsync(copy.handle()) != 0)
        cannotWrite(folder, systemReason(errno));
    // The rename never replaces a file: when another instance made its copy
    // first, that copy is the user's and ours is dropped.
    if (copy.rename(target))
        copy.setAutoRemove(false);
    else if (!QFileInfo::exists(target))
        cannotWrite(folder, copy.errorString());
}

// The reader's lock of this process on the folder it writes.
std::optional<FolderLock> &programLock()
{
    static std::optional<FolderLock> lock;
    return lock;
}

}

QString UserTables::userDataFolder(const QString &orElse)
{
    // The XDG rules: a relative path in $XDG_DATA_HOME is invalid and ignored.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome))
        return asFolder(dataHome + "/quillomet");
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        throw Failure(QStringLiteral("HOME is not set, so your data folder cannot be found: set HOME, or ") + orElse);
    if (!QDir::isAbsolutePath(home))
        throw Failure(
            QStringLiteral("HOME is not an absolute path (%1), so your data folder cannot be found: set HOME, or %2")
                .arg(home, orElse));
    return asFolder(home + "/.local/share/quillomet");
}

std::optional<FolderLock> UserTables::readLock(const QString &dataFolder, FolderLock::Wait wait)
{
    QString folder = dataFolder;
    try {
        if (folder.isEmpty())
            folder = userBaseballFolder();
    } catch (const Failure &) {
        return std::nullopt;
    }
    return FolderLock::read(folder, wait);
}

QString UserTables::userBaseballFolder() { return userDataFolder() + "Baseball/"; }

QString UserTables::userBaseballFolderOrReason()
{
    try {
        return native(userBaseballFolder());
    } catch (const Failure &failure) {
        return QStringLiteral("(none: %1)").arg(failure.text());
    }
}

QString UserTables::shippedBaseballFolder(const QString &installFolder)
{
    return asFolder(QDir(installFolder).filePath(alias));
}

QStringList UserTables::baseballFolders(const QString &installFolder, const QString &dataFolder)
{
    if (!dataFolder.isEmpty())
        return {asFolder(dataFolder)};
    try {
        return {userBaseballFolder(), shippedBaseballFolder(installFolder)};
    } catch (const Failure &) {
        return {shippedBaseballFolder(installFolder)};
    }
}

QString UserTables::newFolderHint(const QString &installFolder, const QString &dataFolder)
{
    return QStringLiteral("To start a league folder, copy the nine tables into it:\n  mkdir -p %1 && cp %2/*.DB %1")
        .arg(shellWord(native(dataFolder)), shellWord(native(shippedBaseballFolder(installFolder))));
}

QString UserTables::openDatabase(const QString &installFolder, const QString &dataFolder)
{
    programLock().reset();
    if (!dataFolder.isEmpty() && !QFileInfo(dataFolder).isDir())
        throw Failure(QStringLiteral("The database folder %1 does not exist. %2")
                          .arg(native(dataFolder), newFolderHint(installFolder, dataFolder)));
    Database::setAliasFolders(alias, baseballFolders(installFolder, dataFolder));
    try {
        const QString written = dataFolder.isEmpty() ? userBaseballFolder() : dataFolder;
        if (dataFolder.isEmpty())
            makeFolder(written);
        programLock() = FolderLock::read(written);
        requireWritable(written);
        if (dataFolder.isEmpty())
            copyShippedTable(installFolder, writtenTable);
    } catch (const FolderInUse &) {
        throw;
    } catch (const Failure &failure) {
        Database::setAliasReadOnly(alias, QStringLiteral("Changes cannot be saved. ") + failure.text());
        return failure.text();
    }
    return {};
}

#include "platform/db/UserTables.h"

#include "platform/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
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

}

QString UserTables::userDataFolder()
{
    // $XDG_DATA_HOME, or ~/.local/share when it is not set.
    return asFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quillomet");
}

QString UserTables::userBaseballFolder() { return userDataFolder() + "Baseball/"; }

QString UserTables::shippedBaseballFolder(const QString &installFolder)
{
    return asFolder(QDir(installFolder).filePath("Baseball"));
}

QStringList UserTables::baseballFolders(const QString &installFolder, const QString &dataFolder)
{
    if (!dataFolder.isEmpty())
        return {asFolder(dataFolder)};
    return {userBaseballFolder(), shippedBaseballFolder(installFolder)};
}

void UserTables::makeUserBaseballFolder()
{
    const QString folder = userBaseballFolder();
    // QDir::mkpath() gives no reason; the user needs one ("Read-only file system").
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).constData(), error);
    if (error)
        throw Failure(QStringLiteral("Cannot create the folder %1: %2").arg(native(folder), systemReason(error.value())));
    requireWritable(folder);
}

void UserTables::requireWritable(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(".write-test-XXXXXX"));
    if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush())
        cannotWrite(folder, probe.errorString());
}

void UserTables::copyShippedTable(const QString &installFolder, const QString &tableName)
{
    const QString target = userBaseballFolder() + tableName;
    QFile shipped(shippedBaseballFolder(installFolder) + tableName);
    if (QFileInfo::exists(target) || !QFileInfo(shipped.fileName()).isFile())
        return;
    if (!shipped.open(QIODevice::ReadOnly))
        cannotRead(shipped);

    QTemporaryFile copy(userBaseballFolder() + '.' + tableName + ".XXXXXX");
    if (!copy.open())
        cannotWrite(userBaseballFolder(), copy.errorString());
    while (!shipped.atEnd()) {
        const QByteArray chunk = shipped.read(1 << 16);
        if (chunk.isEmpty())
            cannotRead(shipped);
        if (copy.write(chunk) != chunk.size())
            cannotWrite(userBaseballFolder(), copy.errorString());
    }
    // On the disk before it has its name, so that a crash never leaves an
    // empty table under the real name.
    if (!copy.flush())
        cannotWrite(userBaseballFolder(), copy.errorString());
    if (::fsync(copy.handle()) != 0)
        cannotWrite(userBaseballFolder(), systemReason(errno));
    // The rename never replaces a file: when another instance made its copy
    // first, that copy is the user's and ours is dropped.
    if (copy.rename(target))
        copy.setAutoRemove(false);
    else if (!QFileInfo::exists(target))
        cannotWrite(userBaseballFolder(), copy.errorString());
}

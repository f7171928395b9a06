/*
 * Keeps a process-wide map from each database alias to its folders and its read-only reason. The
 * setters fill the map, and readOnlyReason and tablePath look it up. Both lookups throw a Failure
 * for an alias with no folders.
 */
#include "platform/db/Database.h"

#include "platform/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {
struct Alias {
    QStringList folders;
    QString readOnlyReason;
};

QHash<QString, Alias> &aliases()
{
    static QHash<QString, Alias> map;
    return map;
}

const Alias &aliasNamed(const QString &alias)
{
    const auto it = aliases().constFind(alias);
    if (it == aliases().constEnd() || it->folders.isEmpty())
        throw Failure(QString("Unknown database: %1").arg(alias));
    return *it;
}

const QStringList &foldersOf(const QString &alias) { return aliasNamed(alias).folders; }
}

void Database::setAliasPath(const QString &alias, const QString &folder) { setAliasFolders(alias, {folder}); }

void Database::setAliasFolders(const QString &alias, const QStringList &folders)
{
    // Inserting replaces the whole entry, so a read-only reason set earlier is cleared.
    aliases().insert(alias, {folders, {}});
}

void Database::setAliasReadOnly(const QString &alias, const QString &reason)
{
    // operator[] makes a folderless entry for an unknown alias, which aliasNamed still reports as
    // unknown until folders are set.
    aliases()[alias].readOnlyReason = reason;
}

QString Database::readOnlyReason(const QString &alias) { return aliasNamed(alias).readOnlyReason; }

QString Database::tablePath(const QString &alias, const QString &tableName)
{
    const QStringList &folders = foldersOf(alias);
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(tableName);
        if (QFileInfo::exists(path))
            return path;
    }
    return QDir(folders.last()).filePath(tableName);
}

#include "draft/DraftFolder.h"

#include "draft/DraftJournal.h"
#include "platform/Failure.h"
#include "platform/db/UserTables.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <memory>
#include <filesystem>
#include <system_error>

namespace {

const QString extension = QStringLiteral(".draft");
// The SQLite files that go with a draft file while a program has it open,
// or after one was killed.
const QStringList companions = {QStringLiteral("-wal"), QStringLiteral("-shm")};

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// Holds the draft's lock for a rename or a delete: nobody may have it open.
std::unique_ptr<QLockFile> lockUnused(const QString &name)
{
    const QString file = DraftFolder::fileOf(name);
    if (!QFileInfo(file).isFile())
        throw Failure(QStringLiteral("There is no draft named \"%1\".").arg(name));
    // A log a killed program left behind goes into the file first (closing
    // the draft does that), so that the file alone is the whole draft.
    if (QFileInfo::exists(file + companions.first()))
        DraftJournal::open(file);
    auto lock = std::make_unique<QLockFile>(DraftJournal::lockPath(file));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        throw Failure(
            lock->error() == QLockFile::LockFailedError
                ? QStringLiteral("The draft \"%1\" is open in another window; close it there first.").arg(name)
                : QStringLiteral("The folder %1 cannot be written.").arg(native(DraftFolder::path())));
    return lock;
}

}

// --data chooses the tables only: drafts are always kept in the user's data folder.
QString DraftFolder::path()
{
    return UserTables::userDataFolder(QStringLiteral("set XDG_DATA_HOME to the folder that keeps your drafts"))
           + QStringLiteral("drafts/");
}

void DraftFolder::make()
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(path()).constData(), error);
    if (error)
        throw Failure(QStringLiteral("Cannot create the folder %1: %2")
                          .arg(native(path()), QString::fromStdString(error.message())));
}

QStringList DraftFolder::names()
{
    QStringList found;
    for (const QFileInfo &file : QDir(path()).entryInfoList({'*' + extension}, QDir::Files))
        found << file.completeBaseName();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(), collator);
    return found;
}

QString DraftFolder::fileOf(const QString &name) { return path() + name + extension; }

QString DraftFolder::nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("a draft needs a name");
    if (name != name.trimmed())
        return QStringLiteral("a draft's name cannot begin or end with a space");
    if (name.startsWith('.'))
        return QStringLiteral("a draft's name cannot begin with a dot");
    if (name.contains('/') || name.contains(QChar(0)))
        return QStringLiteral("a draft's name cannot hold a slash");
    if (name.size() > 100)
        return QStringLiteral("a draft's name is at most 100 characters");
    return {};
}

void DraftFolder::rename(const QString &name, const QString &newName)
{
    if (const QString problem = nameProblem(newName); !problem.isEmpty())
        throw Failure(QStringLiteral("\"%1\": %2.").arg(newName, problem));
    const auto lock = lockUnused(name);
    QFile file(fileOf(name));
    // QFile::rename never replaces a file that is there.
    if (!file.rename(fileOf(newName)))
        throw Failure(QFileInfo::exists(fileOf(newName))
                          ? QStringLiteral("There is a draft named \"%1\" already.").arg(newName)
                          : QStringLiteral("Cannot rename the draft \"%1\": %2").arg(name, file.errorString()));
}

void DraftFolder::remove(const QString &name)
{
    const auto lock = lockUnused(name);
    QFile file(fileOf(name));
    if (!file.remove())
        throw Failure(QStringLiteral("Cannot delete the draft \"%1\": %2").arg(name, file.errorString()));
    for (const QString &companion : companions)
        QFile::remove(fileOf(name) + companion);
}

#include "platform/db/TableSwap.h"

#include "platform/Failure.h"
#include "platform/db/FolderLock.h"
#include "platform/db/TableConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString ourPrefix = QStringLiteral(".quillomet-");
const QString newPrefix = QStringLiteral(".quillomet-new-");
const QString oldPrefix = QStringLiteral(".quillomet-old-");
const QByteArray journalHeader = "quillomet table swap";
const QByteArray forwardWord = "forward";
const QByteArray backWord = "back";

TableSwap::StepHook &stepHook()
{
    static TableSwap::StepHook hook;
    return hook;
}

QString native(const QString &path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Error numbers of a file system without hard links (FAT gives EPERM).
bool noHardLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK; }

// The files of one folder and the steps that change them. Every step asks
// the test hook first; a failed step throws, naming the file.
class Folder {
public:
    explicit Folder(QString folder) : m_folder(std::move(folder)) {}

    QString path(const QString &name) const { return QDir(m_folder).filePath(name); }
    QByteArray nativePath(const QString &name) const { return QFile::encodeName(path(name)); }

    // There under this name, as a file or a link, whether or not the link leads anywhere.
    bool has(const QString &name) const
    {
        struct stat status {};
        return ::lstat(nativePath(name).constData(), &status) == 0;
    }
    bool isFolder(const QString &name) const
    {
        struct stat status {};
        return ::lstat(nativePath(name).constData(), &status) == 0 && S_ISDIR(status.st_mode);
    }

    // The error number the test hook puts on a step; 0 for none.
    static int injected(const QString &step) { return stepHook() ? stepHook()(step) : 0; }
    // The error number of a step that failed, 0 when it was done.
    template <typename Call>
    int attempt(const QString &step, Call call) const
    {
        if (const int fault = injected(step))
            return fault;
        return call() == 0 ? 0 : errno;
    }

    int tryLink(const QString &from, const QString &to) const
    {
        return attempt("link " + from,
                       [&] { return ::link(nativePath(from).constData(), nativePath(to).constData()); });
    }
    void rename(const QString &step, const QString &from, const QString &to) const
    {
        if (const int error = attempt(step, [&] {
                return ::rename(nativePath(from).constData(), nativePath(to).constData());
            }))
            fail(QStringLiteral("Cannot replace %1: %2").arg(native(path(to)), systemReason(error)));
    }
    void remove(const QString &step, const QString &name) const
    {
        if (const int error = attempt(step, [&] { return ::unlink(nativePath(name).constData()); });
            error != 0 && error != ENOENT)
            fail(QStringLiteral("Cannot remove %1: %2").arg(native(path(name)), systemReason(error)));
    }

    // Renames and removals last only once the folder itself is on the disk.
    void sync() const
    {
        const int descriptor = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0) {
            ::fsync(descriptor);
            ::close(descriptor);
        }
    }

    [[noreturn]] void fail(const QString &text) const { throw Failure(text); }
    [[noreturn]] void cannotWrite(const QString &reason) const
    {
        fail(QStringLiteral("Cannot write in the folder %1: %2").arg(native(m_folder), reason));
    }

    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
};

QString backupOf(const TableSwap::Entry &entry) { return oldPrefix + entry.table; }

// A name the journal may hold: a file of the folder itself.
bool plainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains('/');
}

struct Journal {
    bool forward = true;
    QVector<TableSwap::Entry> entries;
};

void writeJournal(const Folder &folder, const Journal &journal)
{
    QByteArray text = journalHeader + '\n' + (journal.forward ? forwardWord : backWord) + '\n';
    for (const TableSwap::Entry &entry : journal.entries)
        text += QFile::encodeName(entry.table) + '\t' + QFile::encodeName(entry.staged) + '\t'
                + (entry.hadTable ? "1" : "0") + '\n';
    QSaveFile file(folder.path(TableSwap::journalName));
    // QSaveFile writes the text under another name, syncs it and renames it,
    // so the journal is whole or not there.
    if (const int fault = Folder::injected(journal.forward ? "write journal" : "write journal back"))
        folder.cannotWrite(systemReason(fault));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        folder.cannotWrite(file.errorString());
    folder.sync();
}

Journal readJournal(const Folder &folder)
{
    QFile file(folder.path(TableSwap::journalName));
    const auto damaged = [&](const QString &reason) {
        folder.fail(QStringLiteral("Cannot finish the import that was interrupted in %1: its journal %2 %3; "
                                   "remove the journal, then check the tables")
                        .arg(native(folder.folder()), native(file.fileName()), reason));
    };
    if (!file.open(QIODevice::ReadOnly))
        damaged("cannot be read: " + file.errorString());
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 3 || lines[0] != journalHeader || (lines[1] != forwardWord && lines[1] != backWord))
        damaged(QStringLiteral("is damaged"));
    Journal journal;
    journal.forward = lines[1] == forwardWord;
    for (const QByteArray &line : lines.mid(2)) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3)
            damaged(QStringLiteral("is damaged"));
        const TableSwap::Entry entry{QFile::decodeName(fields[0]), QFile::decodeName(fields[1]), fields[2] == "1"};
        if (!plainName(entry.table) || !plainName(entry.staged) || !entry.staged.startsWith(newPrefix))
            damaged(QStringLiteral("is damaged"));
        journal.entries.append(entry);
    }
    return journal;
}

// The table's file as it is, under a second name: a hard link, or where the
// file system has none, the file itself renamed aside.
void keep(const Folder &folder, const TableSwap::Entry &entry)
{
    const int error = folder.tryLink(entry.table, backupOf(entry));
    if (error == 0)
        return;
    if (!noHardLinks(error))
        folder.fail(QStringLiteral("Cannot keep %1 while it is replaced: %2")
                        .arg(native(folder.path(entry.table)), systemReason(error)));
    folder.rename("set aside " + entry.table, entry.table, backupOf(entry));
}

// One table from the old file to the new; nothing when it is there already.
void putInPlace(const Folder &folder, const TableSwap::Entry &entry)
{
    if (!folder.has(entry.staged))
        return;
    if (entry.hadTable && !folder.has(backupOf(entry)))
        keep(folder, entry);
    folder.rename("replace " + entry.table, entry.staged, entry.table);
}

// One table back to its old file, or away when there was none.
void takeBack(const Folder &folder, const TableSwap::Entry &entry)
{
    if (folder.has(backupOf(entry))) {
        folder.rename("restore " + entry.table, backupOf(entry), entry.table);
        // A hard link renamed over its own file stays where it was.
        folder.remove("restore " + entry.table, backupOf(entry));
    } else if (!entry.hadTable && !folder.has(entry.staged)) {
        folder.remove("remove " + entry.table, entry.table);
    }
    folder.remove("remove " + entry.staged, entry.staged);
}

void takeBackAll(const Folder &folder, const QVector<TableSwap::Entry> &entries)
{
    writeJournal(folder, {false, entries});
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry)
        takeBack(folder, *entry);
    folder.sync();
}

void putAllInPlace(const Folder &folder, const QVector<TableSwap::Entry> &entries)
{
    for (const TableSwap::Entry &entry : entries)
        putInPlace(folder, entry);
    folder.sync();
}

// The end of a swap either way: the journal goes, then the old files.
void finish(const Folder &folder, const QVector<TableSwap::Entry> &entries)
{
    folder.remove("remove journal", TableSwap::journalName);
    folder.sync();
    for (const TableSwap::Entry &entry : entries)
        folder.remove("remove " + backupOf(entry), backupOf(entry));
}

// SQLite's journal or log beside a table belongs to that file: left beside
// its replacement, it would be played into the new table. Opening the old
// table plays back what it must; then what is left goes.
void settle(const Folder &folder, const TableSwap::Entry &entry)
{
    static const QStringList sideFiles{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    if (std::none_of(sideFiles.begin(), sideFiles.end(),
                     [&](const QString &side) { return folder.has(entry.table + side); }))
        return;
    try {
        const TableConnection played(folder.path(entry.table), TableConnection::Mode::ReadWrite);
    } catch (const Failure &) {
        // A file SQLite cannot open has nothing to play back.
    }
    for (const QString &side : sideFiles)
        folder.remove("remove " + entry.table + side, entry.table + side);
}

// What a killed process left: staging files, old files, a journal's own
// temporary file; also the staging names of earlier versions.
void sweep(const Folder &folder)
{
    static const QRegularExpression earlierStaging(QStringLiteral(R"(^\..+\.DB\.[A-Za-z0-9]{6}(\.previous)?$)"));
    const QStringList names =
        QDir(folder.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const bool ours = name.startsWith(ourPrefix) && name != FolderLock::fileName && name != TableSwap::journalName;
        if (ours || earlierStaging.match(name).hasMatch())
            QFile::remove(folder.path(name));
    }
}

}

const QString TableSwap::journalName = QStringLiteral(".quillomet-swap");

TableSwap::TableSwap(QString folder) : m_folder(std::move(folder)) {}

TableSwap::~TableSwap()
{
    for (const Entry &entry : std::as_const(m_entries))
        QFile::remove(QDir(m_folder).filePath(entry.staged));
}

void TableSwap::setStepHook(StepHook hook) { stepHook() = std::move(hook); }

QString TableSwap::stagingTemplate(const QString &folder, const QString &purpose)
{
    return QDir(folder).filePath(newPrefix + purpose + QStringLiteral("-XXXXXX"));
}

QString TableSwap::stage(const QString &tableFile)
{
    // Beside the table it replaces, so that the rename stays within one file system.
    QTemporaryFile reserved(stagingTemplate(m_folder, tableFile));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        Folder(m_folder).cannotWrite(reserved.errorString());
    m_entries.append({tableFile, QFileInfo(reserved.fileName()).fileName(), false});
    return reserved.fileName();
}

void TableSwap::commit()
{
    const Folder folder(m_folder);
    const auto unchanged = [](const Failure &failure) {
        return Failure(failure.text() + QStringLiteral("; no table was changed"));
    };
    for (Entry &entry : m_entries) {
        if (folder.isFolder(entry.table))
            folder.fail(QStringLiteral("Cannot replace %1: a folder is in its place; no table was changed")
                            .arg(native(folder.path(entry.table))));
        entry.hadTable = folder.has(entry.table);
        if (entry.hadTable)
            settle(folder, entry);
    }
    try {
        writeJournal(folder, {true, m_entries});
    } catch (const Failure &failure) {
        throw unchanged(failure);
    }
    // From here the journal answers for the staged files: a failure that
    // stops this process half way leaves them to the next recovery.
    const QVector<Entry> entries = std::exchange(m_entries, {});
    try {
        putAllInPlace(folder, entries);
    } catch (const Failure &failure) {
        takeBackAll(folder, entries);
        finish(folder, entries);
        throw unchanged(failure);
    }
    try {
        finish(folder, entries);
    } catch (const Failure &) {
        // Every table is new: what is left, the next holder of the lock removes.
    }
}

bool TableSwap::pending(const QString &folder) { return Folder(folder).has(journalName); }

void TableSwap::recover(const QString &folder)
{
    const Folder files(folder);
    if (files.has(journalName)) {
        const Journal journal = readJournal(files);
        bool forward = journal.forward;
        if (forward) {
            try {
                putAllInPlace(files, journal.entries);
            } catch (const Failure &) {
                forward = false;
            }
        }
        if (!forward)
            takeBackAll(files, journal.entries);
        finish(files, journal.entries);
    }
    sweep(files);
}

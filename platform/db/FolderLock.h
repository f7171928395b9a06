#pragma once

#include "platform/Failure.h"

#include <QString>
#include <QStringList>

#include <chrono>

// The lock of one database folder: many readers or one writer. A program
// that reads the tables of a folder holds it as a reader for as long as it
// has them open; whatever replaces or removes table files (an import, a
// reset) holds it as the writer for its whole run. So a table is never
// replaced under a program that has it open, and two writers never mix their
// tables.
//
// A program adopts it by one call, kept alive while its tables are open:
//
//     const FolderLock lock = FolderLock::read(folder);
//
// (UserTables::openDatabase() does this for a program on the user's tables.)
// Whoever takes the lock first finishes or takes back a swap of tables that
// a killed writer left half done (TableSwap::recover), so a folder is only
// ever seen wholly before or wholly after an import.
//
// The lock file, ".quillomet-lock", stays in the folder. Byte 0 carries the
// lock itself; each holder also claims a slot of the file and writes there
// its program's name and process, so that a refused program can say who
// holds the folder. Open-file-description locks (fcntl F_OFD_SETLK) because
// they are shared or exclusive and byte-ranged, belong to the open file
// rather than the process (two in one process are two holders), convert
// atomically from writer to reader, end with their holder however it ends
// (no stale lock after a kill), and let F_OFD_GETLK find the claimed slots.
// QLockFile has no shared mode; flock() has no byte ranges and converts
// non-atomically; classic fcntl locks vanish when any descriptor of the file
// closes.
class FolderLock {
public:
    static const QString fileName;

    enum class Mode { Read, Write };
    // How long to wait for a writer (or, for a writer, for everyone) to
    // let go before giving up.
    using Wait = std::chrono::milliseconds;
    static constexpr Wait noWait{0};
    static constexpr Wait readerWait{10000};
    static constexpr Wait noLimit = Wait::max();

    // Held as a reader. A folder that is missing, or whose lock file cannot
    // be made, is read unlocked: nothing can write there either.
    static FolderLock read(const QString &folder, Wait wait = readerWait);
    // Held as the writer. A failure when the folder cannot be written.
    static FolderLock write(const QString &folder, Wait wait = noWait);

    FolderLock(FolderLock &&other) noexcept;
    FolderLock &operator=(FolderLock &&other) noexcept;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return m_descriptor >= 0; }

    // A program holding a folder, as its slot names it.
    struct Holder {
        QString program;
        qint64 process = 0;
    };

private:
    FolderLock(QString folder, int descriptor, bool writable);
    enum class Outcome { Taken, Busy };
    Outcome tryLock(short type, qint64 start, qint64 length);
    bool acquire(Mode mode, Wait wait);
    void claimSlot();
    QList<Holder> holders() const;
    bool heldByWriter() const;
    void close();

    QString m_folder;
    int m_descriptor = -1;
    bool m_writable = false;
};

// The folder is held by others: by readers, or by a writer. The text says
// who and what to do ("close Quillomet first").
class FolderInUse : public Failure {
public:
    FolderInUse(const QString &folder, const QList<FolderLock::Holder> &holders, bool byWriter);
    bool byWriter() const { return m_byWriter; }
    // Each holder's program once, "Quillomet and quillomet-tables"; "another
    // program" when none left its name.
    const QString &programs() const { return m_programs; }
    // The same with their processes: "Quillomet (process 4242)".
    const QString &processes() const { return m_processes; }

private:
    QString m_programs;
    QString m_processes;
    bool m_byWriter;
};

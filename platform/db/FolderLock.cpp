/*
 * Implements the reader/writer lock of a database folder with open-file-description locks on a
 * lock file inside it. read and write open the file, then acquire polls byte 0 until the wanted
 * lock is taken or the wait runs out. On success claimSlot writes the holder's name into a slot it
 * keeps locked; on refusal holders reads the other locked slots to build a FolderInUse. A
 * descriptor of -1 means the folder is used unlocked, and closing the descriptor ends every lock
 * at once.
 */
#include "platform/db/FolderLock.h"

#include "platform/db/TableSwap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The lock file: byte 0 is the folder's lock; then a slot per holder, each
// locked by the holder that claimed it and holding "program<TAB>process".
constexpr qint64 lockByte = 0;
// Slots cover bytes 64 to 4160 (64 slots of 64), clear of byte 0, so a slot lock never meets the
// folder lock; a holder that finds all 64 slots taken stays unnamed.
constexpr qint64 slotBase = 64;
constexpr qint64 slotSize = 64;
constexpr int slotCount = 64;
constexpr auto pollEvery = std::chrono::milliseconds(50);

QString native(const QString &path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

struct flock lockRange(short type, qint64 start, qint64 length)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

// Errors of a file system that keeps no locks: the folder is used unlocked.
bool locksUnsupported(int error) { return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP; }

QString joined(const QStringList &names)
{
    // One name is returned as it is, none as an empty string, three as "a, b and c".
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

}

const QString FolderLock::fileName = QStringLiteral(".quillomet-lock");

FolderLock::FolderLock(QString folder, int descriptor, bool writable)
    : m_folder(std::move(folder)), m_descriptor(descriptor), m_writable(writable)
{
}

// The moved-from lock is left with -1, so its destructor closes nothing.
FolderLock::FolderLock(FolderLock &&other) noexcept
    : m_folder(std::move(other.m_folder)), m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_writable(other.m_writable)
{
}

FolderLock &FolderLock::operator=(FolderLock &&other) noexcept
{
    if (this != &other) {
        close();
        m_folder = std::move(other.m_folder);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_writable = other.m_writable;
    }
    return *this;
}

FolderLock::~FolderLock() { close(); }

void FolderLock::close()
{
    // Closing the only descriptor of the open file ends all its locks.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

FolderLock FolderLock::read(const QString &folder, Wait wait)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(fileName));
    // O_NOFOLLOW refuses a symbolic link as lock file; a folder that cannot be written falls back
    // to a read-only open, which never tries the exclusive lock.
    int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    const bool writable = descriptor >= 0;
    if (!writable)
        descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    FolderLock lock(folder, descriptor, writable);
    // When even the read-only open fails the lock is not held, and the folder is read unlocked.
    if (lock.held() && !lock.acquire(Mode::Read, wait))
        throw FolderInUse(folder, lock.holders(), true);
    return lock;
}

FolderLock FolderLock::write(const QString &folder, Wait wait)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(fileName));
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor < 0)
        throw Failure(QStringLiteral("Cannot write in the folder %1: %2").arg(native(folder), systemReason(errno)));
    FolderLock lock(folder, descriptor, true);
    // Unlike read, a writer has no unlocked fallback; a refusal reports whether a writer holds
    // byte 0.
    if (!lock.acquire(Mode::Write, wait))
        throw FolderInUse(folder, lock.holders(), lock.heldByWriter());
    return lock;
}

FolderLock::Outcome FolderLock::tryLock(short type, qint64 start, qint64 length)
{
    struct flock range = lockRange(type, start, length);
    if (::fcntl(m_descriptor, F_OFD_SETLK, &range) == 0)
        return Outcome::Taken;
    const int error = errno;
    if (error == EAGAIN || error == EACCES)
        return Outcome::Busy;
    // Closing makes held() false, so acquire and claimSlot go on with the folder unlocked.
    if (locksUnsupported(error)) {
        close();
        return Outcome::Taken;
    }
    throw Failure(QStringLiteral("Cannot lock the folder %1: %2").arg(native(m_folder), systemReason(error)));
}

bool FolderLock::acquire(Mode mode, Wait wait)
{
    using Clock = std::chrono::steady_clock;
    // noLimit is Wait::max(), which now() plus the wait would overflow, so it maps to the latest
    // time point.
    const Clock::time_point deadline = wait == noLimit ? Clock::time_point::max() : Clock::now() + wait;
    for (;;) {
        // A reader first tries to be alone, to mend what a killed writer left.
        if (m_writable && tryLock(F_WRLCK, lockByte, 1) == Outcome::Taken) {
            // held() is false here when tryLock found locks unsupported and closed the descriptor;
            // then there is nothing to recover or claim.
            if (!held())
                return true;
            TableSwap::recover(m_folder);
            if (mode == Mode::Read)
                tryLock(F_RDLCK, lockByte, 1);   // from writer to reader, atomically
            claimSlot();
            return true;
        }
        if (mode == Mode::Read && tryLock(F_RDLCK, lockByte, 1) == Outcome::Taken) {
            if (!held())
                return true;
            // A swap left pending is mended by the next one alone; one that
            // cannot write here reads the folder as it is.
            if (!m_writable || !TableSwap::pending(m_folder)) {
                claimSlot();
                return true;
            }
            // The shared lock is dropped so that, on a later round, this reader or another can
            // take byte 0 alone and recover the pending swap.
            tryLock(F_UNLCK, lockByte, 1);
        }
        if (Clock::now() >= deadline)
            return false;
        // At 50 ms a round, readerWait's 10000 ms allows about 200 rounds.
        QThread::msleep(pollEvery.count());
    }
}

void FolderLock::claimSlot()
{
    if (!m_writable || !held())
        return;
    // The name is cut to 40 bytes so that name, tab, process number and newline fit the 64-byte
    // slot, which is padded with zero bytes.
    QByteArray record = (QCoreApplication::applicationName().toUtf8().left(slotSize - 24) + '\t'
                         + QByteArray::number(qint64(::getpid())) + '\n');
    record.resize(slotSize, '\0');
    for (int slot = 0; slot < slotCount; ++slot) {
        const qint64 start = slotBase + slot * slotSize;
        // The first slot nobody else has locked is taken and stays locked until the descriptor
        // closes; a dead holder's record there is overwritten.
        if (tryLock(F_WRLCK, start, slotSize) == Outcome::Taken) {
            // The name only helps a refused program's message; a disk too full
            // to take it changes nothing else.
            [[maybe_unused]] const ssize_t written = ::pwrite(m_descriptor, record.constData(), slotSize, start);
            return;
        }
    }
}

QList<FolderLock::Holder> FolderLock::holders() const
{
    QList<Holder> found;
    for (int slot = 0; held() && slot < slotCount; ++slot) {
        const qint64 start = slotBase + slot * slotSize;
        struct flock range = lockRange(F_WRLCK, start, slotSize);
        // F_OFD_GETLK reports only a conflicting lock of another open file, so this holder's own
        // slot and free slots read as F_UNLCK and are skipped.
        if (::fcntl(m_descriptor, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK)
            continue;
        QByteArray record(slotSize, '\0');
        if (::pread(m_descriptor, record.data(), slotSize, start) != slotSize)
            continue;
        // A slot never written has no newline or tab, gives a single field and is left out, as is
        // an empty name.
        const QList<QByteArray> fields = record.left(record.indexOf('\n')).split('\t');
        if (fields.size() == 2 && !fields[0].isEmpty())
            found.append({QString::fromUtf8(fields[0]), fields[1].toLongLong()});
    }
    return found;
}

bool FolderLock::heldByWriter() const
{
    // Only another's exclusive lock conflicts with a shared one, so F_WRLCK coming back means a
    // writer holds the folder.
    struct flock range = lockRange(F_RDLCK, lockByte, 1);
    return ::fcntl(m_descriptor, F_OFD_GETLK, &range) == 0 && range.l_type == F_WRLCK;
}

namespace {

QString programsOf(const QList<FolderLock::Holder> &holders)
{
    QStringList programs;
    for (const FolderLock::Holder &holder : holders)
        if (!programs.contains(holder.program))
            programs << holder.program;
    // Each program once, in the order first seen.
    return programs.isEmpty() ? QStringLiteral("another program") : joined(programs);
}

QString processesOf(const QList<FolderLock::Holder> &holders)
{
    QStringList processes;
    for (const FolderLock::Holder &holder : holders)
        processes << QStringLiteral("%1 (process %2)").arg(holder.program).arg(holder.process);
    // With no readable slot the list is empty, and the text falls back to "another program".
    return processes.isEmpty() ? programsOf(holders) : joined(processes);
}

QString inUseText(const QString &folder, const QList<FolderLock::Holder> &holders, bool byWriter)
{
    if (byWriter)
        return QStringLiteral("The tables in %1 are being changed by %2: try again when it has finished.")
            .arg(native(folder), processesOf(holders));
    return QStringLiteral("The tables in %1 are open in %2: close %3 first.")
        .arg(native(folder), processesOf(holders), programsOf(holders));
}

}

FolderInUse::FolderInUse(const QString &folder, const QList<FolderLock::Holder> &holders, bool byWriter)
    : Failure(inUseText(folder, holders, byWriter)), m_programs(programsOf(holders)),
      m_processes(processesOf(holders)), m_byWriter(byWriter)
{
}

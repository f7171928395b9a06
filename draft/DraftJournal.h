#pragma once

#include "draft/DraftSetup.h"
#include "draft/Pick.h"
#include "platform/Failure.h"

#include <QLockFile>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class TableConnection;

// A draft file that cannot be read as one: damaged, of another program, or
// of a newer version. The text names the file.
class NotADraft : public Failure {
public:
    using Failure::Failure;
};

// One draft on disk: a SQLite file holding the league's setup and every
// pick ever recorded, each marked done or undone, so that the file is the
// draft's whole undo history. Every change (a pick, an undo, a redo) is one
// transaction, on the disk before the call returns: the file is in WAL mode
// with synchronous=FULL, so a commit costs one sync of the log (a rollback
// journal would sync the journal, the file and the folder), and a commit
// that returned survives a killed process or a power cut.
//
// One writer at a time: the draft's lock file (QLockFile, beside it) is held
// while it is open for writing; a second program opening it reads it only,
// and says why.
class DraftJournal {
public:
    struct History {
        QVector<Pick> done;     // in the order made
        QVector<Pick> undone;   // the next to redo first
    };

    // A new draft file; fails when the file exists or cannot be written.
    // Written under a temporary name and renamed when whole.
    static std::unique_ptr<DraftJournal> create(const QString &path, const DraftSetup &setup);
    // Opens for writing, or for reading when another program writes the
    // draft or its folder cannot be written. NotADraft for a damaged or
    // foreign file; Failure when it cannot be opened.
    static std::unique_ptr<DraftJournal> open(const QString &path);
    ~DraftJournal();

    const QString &path() const { return m_path; }
    const DraftSetup &setup() const { return m_setup; }
    History history() const;

    // Why the draft cannot be changed; empty when it can.
    const QString &readOnlyReason() const { return m_readOnlyReason; }
    bool isReadOnly() const { return !m_readOnlyReason.isEmpty(); }
    // Read-only because another program wrote the draft, which has closed it
    // since or was killed: opened again, the draft can be written.
    bool writerHasClosed() const;

    // Each one transaction, synced before it returns; a Failure with the
    // engine's reason (a full disk, a read-only file) changes nothing.
    // A new pick forgets the undone ones, as an undo stack does.
    void recordPick(const Pick &pick);
    void recordUndo();
    void recordRedo();

    // Whether another program (a window or a draft command writing the
    // draft) has changed the file since the last call. SQLite's own
    // data_version tells it exactly, and it costs one statement, so that a
    // draft open read-only can ask often and follow its writer.
    bool changedElsewhere();

    // The lock file of a draft file.
    static QString lockPath(const QString &path);

private:
    DraftJournal(const QString &path, std::unique_ptr<QLockFile> lock, const QString &readOnlyReason);
    void connect(bool writable);
    void checkFormat() const;
    void readSetup();
    void change(const QString &what, const std::function<void()> &statements);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_readOnlyReason;
    bool m_heldElsewhere = false;
    std::unique_ptr<TableConnection> m_file;
    DraftSetup m_setup;
    int m_dataVersion = 0;
};

#pragma once

#include <QString>
#include <QVector>

#include <functional>

// Puts new files of a folder's tables in place together: all of them or
// none, also when the process is killed on the way. Each new file is written
// under a staging name beside the table it replaces. commit() then writes a
// journal of the swap (each table, its staged file, whether there was a
// table before) and, per table, keeps the old file under a second name and
// renames the staged file over the table. The journal is the point of no
// return: once it is on the disk the swap is finished, by this process or by
// the next holder of the folder's lock (recover()); a step that fails turns
// the journal round and every table is taken back.
//
// The second name is a hard link, so that a program reading the table
// without the lock always finds a whole file at its name. Where the file
// system has no hard links (a FAT stick), the table is renamed aside
// instead: under the writer's lock no reader sees the moment it is away.
//
// Every file of the swap is named ".quillomet-..." in the folder, so that
// recover() knows what a killed process left behind.
class TableSwap {
public:
    static const QString journalName;

    explicit TableSwap(QString folder);
    ~TableSwap();   // removes staged files that were not put in place
    TableSwap(const TableSwap &) = delete;
    TableSwap &operator=(const TableSwap &) = delete;

    // A new, empty file in the folder for the table file `tableFile`
    // ("BTRMAST.DB") to be written to; its path.
    QString stage(const QString &tableFile);
    // Puts every staged file in place. A failure when one cannot be: every
    // table is then as it was, and the failure says so.
    void commit();

    // Finishes a swap a killed process left (or takes it back, when it had
    // failed), then removes every staging file left in the folder. Only by
    // the holder of the folder's writer lock.
    static void recover(const QString &folder);
    // Whether a swap waits in the folder to be finished.
    static bool pending(const QString &folder);
    // A name in the folder for a file that is written, then renamed: swept
    // away by recover() when a killed process leaves it.
    static QString stagingTemplate(const QString &folder, const QString &purpose);

    // For tests of a killed or failing swap: called before each step that
    // changes the folder, with its name ("write journal", "link BTRMAST.DB",
    // "set aside BTRMAST.DB", "replace BTRMAST.DB", "remove journal"). A
    // result other than 0 is taken as the error number of that step.
    using StepHook = std::function<int(const QString &step)>;
    static void setStepHook(StepHook hook);

    struct Entry {
        QString table;    // file name in the folder, as "BTRMAST.DB"
        QString staged;   // file name of the new file
        bool hadTable = false;
    };

private:
    QString m_folder;
    QVector<Entry> m_entries;
};

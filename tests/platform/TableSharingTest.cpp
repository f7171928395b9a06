// Tables shared between programs: the lock of a database folder, a swap of
// tables that is all or nothing, a write refused on a table file that was
// replaced, and where the user's data folder is.
#include "platform/db/Database.h"
#include "platform/db/FolderLock.h"
#include "platform/db/TTable.h"
#include "platform/db/TableConnection.h"
#include "platform/db/TableSwap.h"
#include "platform/db/UserTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>

#include <unistd.h>

namespace {

// Aborts the run with qFatal instead of carrying on with a short file, since the later comparisons
// read these bytes back.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as the text (missing), so a table the swap must not
    // create can be compared like the others.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

FolderLock take(const QString &folder, bool writer)
{
    // noWait makes a lock held elsewhere fail at once with FolderInUse instead of blocking.
    return writer ? FolderLock::write(folder, FolderLock::noWait) : FolderLock::read(folder, FolderLock::noWait);
}

// The data rows use this marker for an absent variable, kept apart from the empty string, which is
// a variable set to empty.
const QString unset = QStringLiteral("(unset)");

void setEnvironment(const char *name, const QString &value)
{
    if (value == unset)
        qunsetenv(name);
    else
        qputenv(name, QFile::encodeName(value));
}

}

class TableSharingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> scratch;
    // Read when the test object is built, before any test changes them; cleanup puts them back.
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");

    QString path(const QString &name) const { return scratch->filePath(name); }

    // The files of the folder the swap leaves behind, its lock aside.
    QStringList leftovers() const
    {
        // The swap's files start with .quillomet-. The folder lock's file is dropped from the list
        // because it is meant to stay.
        QStringList names = QDir(scratch->path()).entryList({".quillomet-*"}, QDir::Files | QDir::Hidden);
        names.removeAll(FolderLock::fileName);
        return names;
    }

private slots:
    // Each test gets a fresh temporary folder; replacing the old one removes it with its files.
    void init() { scratch = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        // The step hook is static, so it is cleared here; otherwise a failure injected in one test
        // would reach the next swap.
        TableSwap::setStepHook({});
        qputenv("HOME", savedHome);
        qputenv("XDG_DATA_HOME", savedDataHome);
    }

    // Open file descriptions are the holders: two locks of one process
    // meet as two programs would.
    void readersShareAndAWriterIsAlone_data()
    {
        QTest::addColumn<bool>("firstWrites");
        QTest::addColumn<bool>("secondWrites");
        QTest::addColumn<bool>("refused");
        // Refused whenever either side writes; only two readers share the folder.
        QTest::newRow("two readers") << false << false << false;
        QTest::newRow("a writer while a program reads") << false << true << true;
        QTest::newRow("a reader while a writer writes") << true << false << true;
        QTest::newRow("two writers") << true << true << true;
    }

    void readersShareAndAWriterIsAlone()
    {
        QFETCH(bool, firstWrites);
        QFETCH(bool, secondWrites);
        QFETCH(bool, refused);
        // Held in an optional so it can be released partway through with reset.
        std::optional<FolderLock> holder = take(scratch->path(), firstWrites);
        QVERIFY(holder->held());
        // FolderInUse names the holder by application name and process id, here this process's
        // own.
        const QString us = QStringLiteral("%1 (process %2)").arg(QCoreApplication::applicationName()).arg(::getpid());
        try {
            const FolderLock other = take(scratch->path(), secondWrites);
            QVERIFY(!refused);
        } catch (const FolderInUse &inUse) {
            QVERIFY(refused);
            QCOMPARE(inUse.byWriter(), firstWrites);
            QCOMPARE(inUse.processes(), us);
            // A writer means the user should wait; a reader means the program is open and must be
            // closed first.
            const QString expected = inUse.byWriter()
                                         ? "are being changed by " + us + ": try again when it has finished."
                                         : "are open in " + us + ": close " + QCoreApplication::applicationName()
                                               + " first.";
            const QString text = inUse.text();
            QVERIFY2(text.startsWith("The tables in " + scratch->path() + ' ') && text.endsWith(expected),
                     qPrintable(text));
        }
        holder.reset();
        // Once the first lock is released, the second kind of lock is granted.
        QVERIFY(take(scratch->path(), secondWrites).held());
    }

    void aFolderThatIsNotThereIsReadUnlocked()
    {
        // Reading a folder that does not exist gives an unheld lock instead of a failure; writing
        // there fails and names the folder.
        QVERIFY(!FolderLock::read(path("nowhere")).held());
        try {
            FolderLock::write(path("nowhere"));
            QFAIL("a writer took a folder that is not there");
        } catch (const Failure &failure) {
            QVERIFY2(failure.text().startsWith("Cannot write in the folder " + path("nowhere")),
                     qPrintable(failure.text()));
        }
    }

    // A step of the swap that fails: every table as before, or, once every
    // table is in place, every table new.
    void aSwapIsAllOrNothing_data()
    {
        QTest::addColumn<QString>("failingStep");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("noHardLinks");
        // Says whether, after recovery, all three tables must be new; otherwise all must be old
        // and C.DB must be absent.
        QTest::addColumn<bool>("replaced");
        QTest::newRow("the journal cannot be written") << "write journal" << ENOSPC << false << false;
        QTest::newRow("the first old table cannot be kept") << "link A.DB" << EIO << false << false;
        QTest::newRow("the second old table cannot be kept") << "link B.DB" << EIO << false << false;
        QTest::newRow("the second table cannot be replaced") << "replace B.DB" << EACCES << false << false;
        QTest::newRow("the new table cannot be put in place") << "replace C.DB" << EACCES << false << false;
        // Every link step answers EPERM and nothing else fails, and the commit must still put
        // every table in place.
        QTest::newRow("no hard links") << "" << 0 << true << true;
        QTest::newRow("no hard links, the second table cannot be replaced")
            << "replace B.DB" << EACCES << true << false;
        // Removing the journal comes after every table is in place, so the tables count as new
        // even though that step failed.
        QTest::newRow("the journal cannot be removed") << "remove journal" << EIO << false << true;
    }

    void aSwapIsAllOrNothing()
    {
        QFETCH(QString, failingStep);
        QFETCH(int, error);
        QFETCH(bool, noHardLinks);
        QFETCH(bool, replaced);
        write(path("A.DB"), "old A");
        write(path("B.DB"), "old B");
        // The hook gets each step's name and returns an errno to fail the step with, or 0 to let
        // it run.
        TableSwap::setStepHook([&](const QString &step) {
            if (noHardLinks && step.startsWith("link "))
                return EPERM;   // as FAT answers
            return !failingStep.isEmpty() && step == failingStep ? error : 0;
        });

        // Kept in an optional so it can be destroyed before recover, leaving only what a finished
        // program would leave.
        std::optional<TableSwap> swap(std::in_place, scratch->path());
        for (const QString table : {"A.DB", "B.DB", "C.DB"})
            write(swap->stage(table), "new " + table.left(1).toUtf8());
        try {
            swap->commit();
            QVERIFY2(replaced, "the failure went unnoticed");
        } catch (const Failure &failure) {
            QVERIFY(!replaced);
            // A failed commit must say at the end that no table changed.
            QVERIFY2(failure.text().endsWith("; no table was changed"), qPrintable(failure.text()));
        }
        swap.reset();
        TableSwap::setStepHook({});
        // With the hook cleared, recover settles whatever the swap left, including a journal; only
        // then are the tables compared.
        TableSwap::recover(scratch->path());   // as the next program to take the folder does

        const QByteArray prefix = replaced ? "new " : "old ";
        QCOMPARE(read(path("A.DB")), prefix + "A");
        QCOMPARE(read(path("B.DB")), prefix + "B");
        QCOMPARE(read(path("C.DB")), replaced ? QByteArray("new C") : QByteArray("(missing)"));
        // After recovery, no staging file, kept old table or journal may remain.
        QCOMPARE(leftovers(), QStringList());
    }

    // What a killed process left that no journal answers for is swept away
    // by the next holder; files of the user are left alone.
    void stagingFilesAreSweptAway()
    {
        // The first three names follow the swap's naming. By the expected listing, the two
        // .BTRMAST.DB files are swept too, while .hidden and A.DB stay.
        for (const QString name : {".quillomet-new-A.DB-x1y2z3", ".quillomet-old-A.DB", ".quillomet-swap.Ab12Cd",
                                   ".BTRMAST.DB.aB3dE5", ".BTRMAST.DB.aB3dE5.previous", ".hidden", "A.DB"})
            write(path(name), "x");
        { const FolderLock first = FolderLock::read(scratch->path()); }
        // Taking and releasing a read lock is enough to sweep; only .hidden, the lock file and
        // A.DB are left.
        QCOMPARE(QDir(scratch->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({".hidden", FolderLock::fileName, "A.DB"}));
    }

    // A table file replaced under an open table (a copy, an import that
    // takes no lock) is not written through the old file: the write is
    // refused with what happened and what to do.
    void aWriteToAReplacedTableFileIsRefused()
    {
        const QString file = path("T.DB");
        {
            // The block closes this connection before TTable opens the same file.
            TableConnection table(file, TableConnection::Mode::Create);
            table.createTable("T", {{"Name", "VARCHAR(16)"}});
            table.run("INSERT INTO T VALUES ('before')");
        }
        // The alias Shared names the scratch folder, so TTable finds T.DB by database name.
        Database::setAliasPath("Shared", scratch->path());
        TTable table;
        table.Open({.databaseName = "Shared", .tableName = "T.DB", .readOnly = false});
        table.Edit();
        table.SetFieldText("Name", "typed");
        // A write before the file is replaced goes through.
        table.Post();
        QCOMPARE(table.FieldByName("Name").asText(), QString("typed"));

        QVERIFY(QFile::copy(file, path("copy")));
        // rename puts the copy in place of T.DB under the same path: the same content in a
        // different file, while the table is still open on the old one.
        QVERIFY(::rename(QFile::encodeName(path("copy")).constData(), QFile::encodeName(file).constData()) == 0);
        table.Edit();
        table.SetFieldText("Name", "lost");
        try {
            table.Post();
            QFAIL("the write went to a file that is no longer the table");
        } catch (const TWriteRefused &refused) {
            // The refusal is a TWriteRefused that names the file, what happened and what to do.
            QCOMPARE(refused.text(), "Cannot save to the table file \"" + file
                                         + "\": the table file was replaced by another program; restart to see it.");
        }
        // The typed value stays in the record, still modified, until Cancel.
        QVERIFY(table.Modified());
        table.Cancel();
    }

    void theDataFolderFollowsTheRules_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected");   // the folder under the scratch folder, or the failure
        const QString none = unset;
        // An absolute XDG_DATA_HOME wins, and the HOME value /h is not used.
        QTest::newRow("XDG_DATA_HOME") << "/h" << "@/data" << "@/data/quillomet/Baseball/";
        QTest::newRow("HOME alone") << "@/home" << none << "@/home/.local/share/quillomet/Baseball/";
        // An empty value counts as unset and falls back to HOME/.local/share.
        QTest::newRow("an empty XDG_DATA_HOME") << "@/home" << "" << "@/home/.local/share/quillomet/Baseball/";
        QTest::newRow("a relative XDG_DATA_HOME is ignored")
            << "@/home" << "data" << "@/home/.local/share/quillomet/Baseball/";
        QTest::newRow("HOME unset") << none << none
                                    << "HOME is not set, so your data folder cannot be found: set HOME, or give a "
                                       "database folder with --data DIR";
        QTest::newRow("HOME relative") << "home" << "data"
                                       << "HOME is not an absolute path (home), so your data folder cannot be found: "
                                          "set HOME, or give a database folder with --data DIR";
    }

    void theDataFolderFollowsTheRules()
    {
        QFETCH(QString, home);
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        // Takes a copy and replaces @ with this test's scratch folder, so the paths are absolute.
        const auto placed = [&](QString value) { return value.replace('@', scratch->path()); };
        setEnvironment("HOME", placed(home));
        setEnvironment("XDG_DATA_HOME", placed(dataHome));
        QString found;
        try {
            // A found folder and a failure text are both compared against the same expected
            // column.
            found = UserTables::userBaseballFolder();
        } catch (const Failure &failure) {
            found = failure.text();
        }
        QCOMPARE(found, placed(expected));
    }

    // Without a data folder the program reads the shipped season and says
    // why it cannot save; nothing is made at the root of the file system.
    void withoutHomeTheShippedSeasonIsReadOnly()
    {
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        const QString install = path("install");
        QVERIFY(QDir().mkpath(install + "/Baseball"));
        // openDatabase returns the reason it cannot save instead of throwing. The Baseball alias
        // is marked read-only with that reason and reads from the install's Baseball folder.
        const QString reason = UserTables::openDatabase(install, {});
        QVERIFY2(reason.startsWith("HOME is not set"), qPrintable(reason));
        QVERIFY(Database::readOnlyReason("Baseball").contains(reason));
        QCOMPARE(Database::tablePath("Baseball", "BTRMAST.DB"), install + "/Baseball/BTRMAST.DB");
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TableSharingTest)
#include "TableSharingTest.moc"

// A database folder shared by processes: quillomet-tables beside a running
// program, two imports at once, an import killed at each step of its swap,
// and the files and folders an import must not trust.
#include "SeasonFiles.h"

#include "platform/db/FolderLock.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace SeasonFiles;

namespace {

// Whether another process holds the folder.
bool heldElsewhere(const QString &folder)
{
    try {
        const FolderLock lock = FolderLock::write(folder);
        return false;
    } catch (const FolderInUse &) {
        return true;
    }
}

// The state letter of a process ('T' when stopped).
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1).at(0);
}

// The files of a folder an interrupted swap may leave, the lock aside.
QStringList stagingFiles(const QString &folder)
{
    QStringList names = QDir(folder).entryList({".quillomet-*", ".*.DB.*"}, QDir::Files | QDir::Hidden);
    names.removeAll(FolderLock::fileName);
    return names;
}

}

class SharedFolderTest : public QObject, ScratchSeason {
    Q_OBJECT

    // A set of three tables, each holding `mark`.
    QStringList season(const QString &mark)
    {
        const QString folder = path(mark);
        QDir().mkpath(folder);
        write(folder + "/BTRMAST.csv", csv("BTRMAST", {hitter({{"LST_NM_97", mark.toUtf8()}})}));
        write(folder + "/TEAMPLAT.csv", csv("TEAMPLAT", {{{"Team", "BOSTON"}, {"One", mark.toUtf8()}}}));
        write(folder + "/BIGMOVES.csv", csv("BIGMOVES", {{{"Move", mark.toUtf8()}, {"Result", "Nothing"}}}));
        return {folder + "/BTRMAST.csv", folder + "/TEAMPLAT.csv", folder + "/BIGMOVES.csv"};
    }

    // The mark each of the three tables holds.
    QStringList marks() const
    {
        const auto mark = [&](const QString &table, const QString &sql) {
            return firstValue(work + '/' + table, sql).toString();
        };
        return {mark("BTRMAST.DB", "SELECT LST_NM_97 FROM BTRMAST ORDER BY rowid LIMIT 1"),
                mark("TEAMPLAT.DB", "SELECT One FROM TEAMPLAT WHERE Team = 'BOSTON'"),
                mark("BIGMOVES.DB", "SELECT Move FROM BIGMOVES LIMIT 1")};
    }

    void startTool(QProcess &process, const QStringList &arguments, const QString &fault = {})
    {
        QProcessEnvironment environment = toolEnvironment(dataHome);
        if (!fault.isEmpty())
            environment.insert("QUILLOMET_TABLES_FAULT", fault);
        process.setProcessEnvironment(environment);
        process.start(toolProgram(), arguments);
        QVERIFY(process.waitForStarted());
    }

    void startProgram(QProcess &program, const QProcessEnvironment &environment = {})
    {
        program.setProcessEnvironment(environment.isEmpty() ? toolEnvironment(dataHome) : environment);
        program.start(QStringLiteral(QUILLOMET_PROGRAM), {"--data", work});
        QVERIFY(program.waitForStarted());
    }

private slots:
    void init() { makeScratch(); }

    void cleanup() { scratch.reset(); }

    // The program holds the folder while it runs: an import is refused with
    // what to do, or with --wait done as soon as the program ends.
    void anImportWaitsForTheProgramToEnd()
    {
        QProcess program;
        startProgram(program);
        QTRY_VERIFY_WITH_TIMEOUT(heldElsewhere(work), 30000);
        const auto before = contents(work);

        const ToolRun refused = runTool(QStringList{"import", "--data", work} + season("Mine"), dataHome);
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err, QStringLiteral("The tables in %1 are open in Quillomet (process %2): close Quillomet "
                                             "first. Or add --wait to wait until then.\n")
                                  .arg(work)
                                  .arg(program.processId()));
        QVERIFY(contents(work) == before);

        QProcess waiting;
        startTool(waiting, QStringList{"import", "--wait", "--data", work} + season("Mine"));
        QVERIFY(!waiting.waitForFinished(500));
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QVERIFY(waiting.waitForFinished(30000));
        QCOMPARE(waiting.exitCode(), 0);
        QCOMPARE(marks(), QStringList({"Mine", "Mine", "Mine"}));
    }

    // Two imports at once: the second is refused, or waits with --wait; the
    // folder holds one whole set.
    void twoImportsNeverMix()
    {
        QProcess first;
        startTool(first, QStringList{"import", "--data", work} + season("First"), "stop:write journal");
        QTRY_COMPARE_WITH_TIMEOUT(processState(first.processId()), 'T', 30000);

        const ToolRun refused = runTool(QStringList{"import", "--data", work} + season("Second"), dataHome);
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err, QStringLiteral("The tables in %1 are being changed by quillomet-tables (process %2): "
                                             "try again when it has finished. Or add --wait to wait until then.\n")
                                  .arg(work)
                                  .arg(first.processId()));

        QProcess second;
        startTool(second, QStringList{"import", "--wait", "--data", work} + season("Second"));
        QVERIFY(!second.waitForFinished(500));
        ::kill(pid_t(first.processId()), SIGCONT);
        QVERIFY(first.waitForFinished(30000));
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(marks(), QStringList({"Second", "Second", "Second"}));
        QCOMPARE(stagingFiles(work), QStringList());
    }

    // An import killed at any step of putting its tables in place: the next
    // run of either program finds the old set or the new one, whole, and
    // no staging file.
    void aKilledImportLeavesAWholeSet_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("nextRun");
        QTest::addColumn<bool>("replaced");
        const QStringList steps = {"write journal", "link BTRMAST.DB", "replace BTRMAST.DB", "link TEAMPLAT.DB",
                                   "replace TEAMPLAT.DB", "replace BIGMOVES.DB", "remove journal",
                                   "remove .quillomet-old-TEAMPLAT.DB"};
        for (const QString &step : steps)
            QTest::newRow(qPrintable("killed before: " + step)) << "kill:" + step << "check" << (step != steps.first());
        QTest::newRow("killed while the tables are written, then the program")
            << "kill:write journal" << "program" << false;
        QTest::newRow("killed half way, then the program") << "kill:replace TEAMPLAT.DB" << "program" << true;
        QTest::newRow("no hard links, killed with an old table aside")
            << "fail:link;kill:replace TEAMPLAT.DB" << "check" << true;
        QTest::newRow("no hard links, killed before the first is aside")
            << "fail:link;kill:set aside BTRMAST.DB" << "check" << true;
    }

    void aKilledImportLeavesAWholeSet()
    {
        QFETCH(QString, fault);
        QFETCH(QString, nextRun);
        QFETCH(bool, replaced);
        const QStringList old = marks();
        QProcess killed;
        startTool(killed, QStringList{"import", "--data", work} + season("New"), fault);
        QVERIFY(killed.waitForFinished(60000));
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);

        if (nextRun == "check") {
            runTool({"check", "--data", work}, dataHome);
        } else {
            QProcessEnvironment environment = toolEnvironment(dataHome);
            environment.insert("QUILLOMET_EXIT_AFTER_FIRST_PAINT", "1");
            QProcess program;
            startProgram(program, environment);
            QVERIFY(program.waitForFinished(60000));
        }
        QCOMPARE(marks(), replaced ? QStringList({"New", "New", "New"}) : old);
        QCOMPARE(stagingFiles(work), QStringList());
    }

    // Only regular files are read: a FIFO would wait for a writer for ever.
    void aFifoIsRefusedAtOnce()
    {
        const QString fifo = path("BTRMAST.csv");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const ToolRun run = runTool({"import", "--data", work, fifo}, dataHome);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(fifo + ": a FIFO, not a file: give the CSV file itself\n"), qPrintable(run.err));
    }

    // A disk that takes no more (here a file size limit) names the folder,
    // not a staging file the user never sees.
    void aFullDiskNamesTheFolder()
    {
        QList<Record> records;
        for (int i = 0; i < 4000; ++i)
            records << hitter({{"LST_NM_97", "Name" + QByteArray::number(i)}});
        const QString file = path("BTRMAST.csv");
        write(file, csv("BTRMAST", records));
        const auto before = contents(work);

        QProcess process;
        process.setProcessEnvironment(toolEnvironment(dataHome));
        process.setChildProcessModifier([] {
            const rlimit limit{1 << 18, 1 << 18};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN);
        });
        process.start(toolProgram(), {"import", "--data", work, file});
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.startsWith("Cannot write the new BTRMAST table in the folder " + work + ": "), qPrintable(err));
        QVERIFY2(!err.contains(".quillomet-"), qPrintable(err));
        QVERIFY(contents(work) == before);
    }

    // The data folder from the environment: HOME unset is said plainly, and
    // a relative XDG_DATA_HOME is ignored as the XDG rules ask.
    void theDataFolderFromTheEnvironment()
    {
        const QString csvFile = season("Mine").first();
        QProcessEnvironment environment = toolEnvironment(dataHome);
        environment.remove("XDG_DATA_HOME");
        environment.remove("HOME");
        const ToolRun homeless = runTool({"import", csvFile}, environment);
        QCOMPARE(homeless.status, 1);
        QCOMPARE(homeless.err, QStringLiteral("HOME is not set, so your data folder cannot be found: set HOME, or give "
                                              "a database folder with --data DIR\n"));
        QCOMPARE(runTool({"check"}, environment).status, 0);   // the shipped season alone

        environment.insert("HOME", path("home"));
        environment.insert("XDG_DATA_HOME", "relative");
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(scratch->path()));
        const ToolRun imported = runTool({"import", csvFile}, environment);
        QVERIFY(QDir::setCurrent(current));
        QCOMPARE(imported.status, 0);
        QVERIFY(QFileInfo::exists(path("home/.local/share/quillomet/Baseball/BTRMAST.DB")));
        QVERIFY(!QFileInfo::exists(path("relative")));
    }

    // A link in the place of the user's copy that leads nowhere is said.
    void checkTellsOfALinkToNowhere()
    {
        const QString copies = dataHome + "/quillomet/Baseball";
        QVERIFY(QDir().mkpath(copies));
        QVERIFY(QFile::link(path("gone/TEAMPLAT.DB"), copies + "/TEAMPLAT.DB"));
        const ToolRun run = runTool({"check"}, dataHome);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.split('\n').contains(copies + "/TEAMPLAT.DB: a link to " + path("gone/TEAMPLAT.DB")
                                              + ", which does not exist: " + installFolder()
                                              + "/Baseball/TEAMPLAT.DB is read instead"),
                 qPrintable(run.out));
    }
};

QTEST_GUILESS_MAIN(SharedFolderTest)
#include "SharedFolderTest.moc"

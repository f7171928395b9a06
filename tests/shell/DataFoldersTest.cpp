/*
 * Checks where the program reads and writes its tables. initTestCase writes a demo install once,
 * makes it read-only and records a checksum of each file. Each test gets a fresh temporary home
 * with XDG_DATA_HOME inside it and starts a run with Startup::begin. cleanup ends the run and
 * requires the install to be byte for byte unchanged. Edits are made on the team breakdown screen
 * and then read back from the table file with storedLeadOff.
 */
#include "TestSupport.h"

#include "shell/Screens.h"
#include "shell/Selection.h"
#include "app/Startup.h"
#include "artwork/Pictures.h"
#include "demodata/DemoData.h"
#include "platform/db/TTable.h"
#include "platform/db/TableConnection.h"
#include "platform/forms/Application.h"
#include "platform/forms/TForm.h"
#include "screens/cards/Tsecbase.h"
#include "screens/teams/TForm2.h"
#include "schema/TableSchema.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

namespace {

// The team row the tests edit, and the name typed over its lead-off field.
const QString team = "ANAHEIM";
const QString edited = "Z. NEWCOMER";

// Every file of a folder with a checksum of its bytes: a folder that is
// never written compares equal, whatever its mode bits (root ignores them).
QMap<QString, QByteArray> checksums(const QString &folder)
{
    QMap<QString, QByteArray> sums;
    // Walks subfolders and includes hidden files; folders themselves get no entry.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        sums.insert(file.fileName(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return sums;
}

void setWritable(const QString &folder, bool writable)
{
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    // The folder itself comes first, followed by everything beneath it.
    QStringList paths{folder};
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : paths) {
        const QFileDevice::Permissions mode = QFile::permissions(path);
        // Making a path writable adds only the owner's write bit; making it read-only clears the
        // write bits for owner, group and others.
        QFile::setPermissions(path, writable ? mode | QFileDevice::WriteOwner : mode & ~write);
    }
}

QVariant storedLeadOff(const QString &tableFile)
{
    // Opened read-only, so the check itself writes nothing to the table.
    TableConnection connection(tableFile, TableConnection::Mode::ReadOnly);
    QSqlQuery query = connection.prepare("SELECT \"One\" FROM \"TEAMPLAT\" WHERE \"Team\" = ?");
    connection.exec(query, {team});
    // Gives a null QVariant when the team has no row.
    return query.next() ? query.value(0) : QVariant();
}

} // namespace

// Where a user's tables are: the shipped season in a read-only install
// folder, the user's own copy of the written table in the data folder.
class DataFoldersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;
    // Checksums of the install, recorded once after it was made read-only.
    QMap<QString, QByteArray> shipped;
    std::unique_ptr<QTemporaryDir> home;
    Application &app = Application::instance();

    // The user's own copy sits under XDG_DATA_HOME, which init points at home/data.
    QString userTable() const { return home->path() + "/data/quillomet/Baseball/TEAMPLAT.DB"; }
    QString shippedTable() const { return install->baseballPath() + "TEAMPLAT.DB"; }

    TForm2 *breakdown()
    {
        // The team key is set before the screen is shown, so the screen opens on that team.
        Selection::setTeamKey(team);
        Screens::show("Form2");
        return static_cast<TForm2 *>(Screens::find("Form2"));
    }
    QLineEdit *leadOffBox() { return breakdown()->findChild<QLineEdit *>("DBEdit1"); }
    // Types over the lead-off name, then leaves the breakdown and comes back:
    // the next activation writes the edit.
    void typeLeadOff(const QString &text)
    {
        QLineEdit *box = leadOffBox();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        // Closing the breakdown and showing it again triggers the activation that writes the edit.
        breakdown()->close();
        breakdown();
    }
    void endRun()
    {
        app.destroyForms();
        Selection::reset();
    }

private slots:
    void initTestCase()
    {
        install = std::make_unique<TestInstall>();
        DemoData::writeDatabase(install->baseballPath());
        Pictures::writeTeamBanners(install->path());
        Pictures::writePictures(install->path());
        // Made read-only only after every file has been written, and before the checksums are
        // taken.
        setWritable(install->path(), false);
        shipped = checksums(install->path());
    }
    // Gives the owner write permission again at the end of the whole test case.
    void cleanupTestCase() { setWritable(install->path(), true); }

    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        // A fresh data home for each test, so no user copy carries over from one test to the next.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home->path() + "/data"));
    }
    void cleanup()
    {
        endRun();
        // Checked after the run has ended, so any write made on the way out would also be caught.
        QCOMPARE(checksums(install->path()), shipped);
    }

    void aNewUsersEditsGoToTheUsersCopy()
    {
        MessageRecorder recorder;
        // An empty second argument means no data folder was given on the command line.
        QVERIFY(Startup::begin(install->path(), QString()));
        // The first run creates the user's copy as an exact copy of the shipped table.
        QCOMPARE(checksums(home->path()).value(userTable()), shipped.value(shippedTable()));
        QCOMPARE(breakdown()->Table1->filePath(), userTable());
        // Tables the user has no copy of come from the shipped season.
        QCOMPARE(static_cast<Tsecbase *>(Screens::find("secbase"))->SecB->filePath(),
                 install->baseballPath() + "BTRMAST.DB");

        typeLeadOff(edited);
        QCOMPARE(storedLeadOff(userTable()), QVariant(edited));
        // Destroying the forms and resetting the selection ends this run before the next one
        // starts.
        endRun();

        // The next run keeps the user's copy and shows the edit.
        QVERIFY(Startup::begin(install->path(), QString()));
        QCOMPARE(leadOffBox()->text(), edited);
        QCOMPARE(recorder.messages, QStringList());
    }

    void aDataFolderThatCannotBeWrittenRunsReadOnly()
    {
        // A regular file where a folder should be: not even root can create it.
        QFile blocker(home->path() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // Nothing can be created under a regular file, so the data folder cannot exist.
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName() + "/data"));
        const QString folder = blocker.fileName() + "/data/quillomet/Baseball";

        MessageRecorder recorder;
        QVERIFY(Startup::begin(install->path(), QString()));
        const QString startMessage = recorder.takeOne();
        QVERIFY2(startMessage.contains(folder) && startMessage.contains("read-only"), qPrintable(startMessage));
        QVERIFY(app.mainForm()->isVisible());

        // In read-only mode the breakdown reads the shipped table directly.
        QCOMPARE(breakdown()->Table1->filePath(), shippedTable());
        // Each key that would change the box is refused; one is enough.
        const QString before = leadOffBox()->text();
        typeLeadOff("Z");
        const QString refusal = recorder.takeOne();
        QVERIFY2(refusal.contains("cannot be saved") && refusal.contains(folder), qPrintable(refusal));
        QCOMPARE(leadOffBox()->text(), before);
    }

    void aDamagedUserCopyIsReportedAndKept()
    {
        QVERIFY(QDir().mkpath(QFileInfo(userTable()).path()));
        QFile damaged(userTable());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a table file, only some text that looks like none\n");
        damaged.close();
        const QByteArray damagedSum = checksums(home->path()).value(userTable());

        MessageRecorder recorder;
        // A damaged copy makes start-up return false.
        QVERIFY(!Startup::begin(install->path(), QString()));
        const QString message = recorder.takeOne();
        QVERIFY2(message.contains(userTable()) && message.contains("not a database"), qPrintable(message));
        // The damaged file is left byte for byte as it was.
        QCOMPARE(checksums(home->path()).value(userTable()), damagedSum);
    }

    // An import while the program has the tables open is refused, so the
    // next lineup edit is saved in the file the program holds, which is
    // still the table.
    void anImportWhileTheProgramRunsIsRefused_data()
    {
        QTest::addColumn<bool>("leagueFolder");
        QTest::newRow("the user's data folder") << false;
        QTest::newRow("a league folder") << true;
    }

    void anImportWhileTheProgramRunsIsRefused()
    {
        QFETCH(bool, leagueFolder);
        const QString league = home->filePath("league");
        QVERIFY(QDir().mkpath(league));
        for (const QString &file : QDir(install->baseballPath()).entryList(QDir::Files))
            QVERIFY(QFile::copy(install->baseballPath() + file, league + '/' + file));
        setWritable(league, true);
        MessageRecorder recorder;
        // The league row passes its folder as the data folder; the other row passes none.
        QVERIFY(Startup::begin(install->path(), leagueFolder ? league : QString()));

        QStringList fields;
        for (const FieldDefinition &field : TableSchema::find("TEAMPLAT")->fields)
            fields << '"' + field.name + '"';
        QFile csv(home->filePath("TEAMPLAT.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // One header line of quoted field names, then one row with BOSTON and the other fields
        // empty: with 10 fields that is BOSTON followed by 9 commas.
        csv.write(fields.join(',').toUtf8() + "\nBOSTON" + QByteArray(fields.size() - 1, ',') + '\n');
        csv.close();
        QProcess tool;
        // TABLES_TOOL names the import program; the league row points it at the same data folder
        // the run uses.
        tool.start(TABLES_TOOL, QStringList{"import"} + (leagueFolder ? QStringList{"--data", league} : QStringList())
                                    + QStringList{csv.fileName()});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 1);
        const QString refusal = QString::fromUtf8(tool.readAllStandardError());
        // The refusal names this test process, which holds the tables open, by application name
        // and pid.
        QVERIFY2(refusal.contains(QStringLiteral("are open in %1 (process %2): close %1 first.")
                                      .arg(QCoreApplication::applicationName())
                                      .arg(QCoreApplication::applicationPid())),
                 qPrintable(refusal));

        typeLeadOff(edited);
        // The edit lands in the file the running program holds: the league copy or the user's
        // copy.
        QCOMPARE(storedLeadOff(leagueFolder ? league + "/TEAMPLAT.DB" : userTable()), QVariant(edited));
        QCOMPARE(recorder.messages, QStringList());
    }

    void aDataFolderHoldsEveryTable()
    {
        QTemporaryDir league;
        for (const QString &file : QDir(install->baseballPath()).entryList(QDir::Files))
            QVERIFY(QFile::copy(install->baseballPath() + file, league.filePath(file)));
        setWritable(league.path(), true);

        MessageRecorder recorder;
        QVERIFY(Startup::begin(install->path(), league.path()));
        QCOMPARE(breakdown()->Table1->filePath(), league.filePath("TEAMPLAT.DB"));
        QCOMPARE(static_cast<Tsecbase *>(Screens::find("secbase"))->SecB->filePath(), league.filePath("BTRMAST.DB"));
        typeLeadOff(edited);
        QCOMPARE(storedLeadOff(league.filePath("TEAMPLAT.DB")), QVariant(edited));
        QCOMPARE(recorder.messages, QStringList());
        // With a data folder given, nothing is created under the user's data home.
        QVERIFY(!QFileInfo::exists(home->path() + "/data"));
    }
};

QTEST_MAIN(DataFoldersTest)
#include "DataFoldersTest.moc"

/*
 * Drives the application's start-up against a throw-away install holding the demo tables, banners
 * and pictures. It checks which screens get made, the window icon, the exit after the first paint,
 * and how each kind of damaged table file stops the run. Each test gets a fresh TestInstall from
 * init. cleanup then destroys the forms, resets the selection and drops the install, in that
 * order, so the forms are gone while their folder still exists. MessageRecorder collects the
 * failure messages the start-up raises, so a test can count and read them.
 */
#include "TestSupport.h"

#include "app/WindowIcon.h"
#include "shell/Selection.h"
#include "app/Startup.h"
#include "artwork/Pictures.h"
#include "demodata/DemoData.h"
#include "platform/forms/Application.h"
#include "platform/forms/TForm.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

// The nine table files of the Baseball folder; the data function makes one "missing" row from
// each, so a table added here becomes a case of its own.
const QStringList tableFiles = {"BTRMAST.DB", "PITMAST.DB", "TEAMPLAT.DB", "TOP98.DB", "PROSPECT.DB",
                                "PITPROS.DB", "BREAKOUT.DB", "BREAKPIT.DB", "BIGMOVES.DB"};

// The object names of the forms in the order app.forms() lists them after a good start; the whole
// list is compared, so a new or reordered screen has to appear here too.
const QStringList creationOrder = {"MMenu", "secbase", "starters", "Form2", "tp98", "Prospec",
                                   "Form3", "Breakbat", "Breakpit", "About", "Abpros", "Form5",
                                   "Moves", "Sheet", "pitpros", "Help", "Teammenu"};

} // namespace

// The whole start-up on the demo data, and what a damaged table file does to it.
class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;
    // The application singleton outlives each test, which is why cleanup has to destroy its forms
    // before the next test begins.
    Application &app = Application::instance();

private slots:
    void init()
    {
        // Constructing a TestInstall also points InstallFolder and the table alias at its new
        // temporary folder, so the start-up below reads from there.
        install = std::make_unique<TestInstall>();
        // The tables go into Baseball/, while the banners and pictures go to the install folder
        // above it.
        DemoData::writeDatabase(install->baseballPath());
        Pictures::writeTeamBanners(install->path());
        Pictures::writePictures(install->path());
    }
    void cleanup()
    {
        // Forms are destroyed before the install is released, so nothing still holds files of a
        // folder that is about to be removed.
        app.destroyForms();
        Selection::reset();
        install.reset();
    }

    void createsEveryScreenInOrderAndShowsTheMainMenu()
    {
        MessageRecorder recorder;
        // begin gives true on success; the recorder staying empty shows that no failure message
        // was raised along the way.
        QVERIFY(Startup::begin(install->path(), install->baseballPath()));
        QCOMPARE(recorder.messages, QStringList());
        QStringList created;
        for (TForm *form : app.forms())
            created << form->objectName();
        QCOMPARE(created, creationOrder);
        // After start-up the main menu is the active form, shown maximized, and the only form on
        // the stack.
        QCOMPARE(app.activeForm(), app.mainForm());
        QVERIFY(app.mainForm()->isVisible() && app.mainForm()->isMaximized());
        QCOMPARE(app.stack(), QList<TForm *>{app.mainForm()});
    }

    void screenshots()
    {
        // Skipped unless QUILLOMET_SCREENSHOTS names a folder.
        SKIP_UNLESS_SCREENSHOTS();
        QVERIFY(Startup::begin(install->path(), install->baseballPath()));
        saveScreenshot(app.mainForm(), "startup-main-menu");
    }

    void theWindowIconComesFromTheIconFilesBesideTheInstallFolder()
    {
        // The build tree is laid out as an install: share/icons beside share/quillomet.
        const QIcon icon = WindowIcon::fromInstallFolder(qEnvironmentVariable("QUILLOMET_TEST_SHARE"));
        // Only 16 and 64 pixel images are checked, so a 32 pixel pixmap must come from Qt scaling
        // one of them.
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
        QVERIFY(!icon.pixmap(32).isNull());
        // A folder without them leaves the window manager's own icon.
        QVERIFY(WindowIcon::fromInstallFolder(install->path()).isNull());
    }

    void endsRightAfterTheFirstPaintWhenAsked()
    {
        // What the start-up measure relies on: the whole run ends by itself.
        qputenv("QUILLOMET_EXIT_AFTER_FIRST_PAINT", "1");
        // A guard: if the run never ends by itself, after ten seconds the event loop is made to
        // exit with 2, so the test fails on the status instead of hanging.
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        stuck.start(10000);
        const int status = Startup::run(install->path(), install->baseballPath());
        // Unset before the comparison, because a failing QCOMPARE returns at once and would
        // otherwise leave the variable set for later tests.
        qunsetenv("QUILLOMET_EXIT_AFTER_FIRST_PAINT");
        QCOMPARE(status, 0);
    }

    void aDamagedTableEndsStartUpWithOneMessage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("expected");
        // One "missing" row for each table file.
        for (const QString &file : tableFiles)
            QTest::newRow(qPrintable("missing " + file)) << file << "missing" << "does not exist";
        QTest::newRow("not a database") << "PITMAST.DB" << "garbage" << "not a database";
        QTest::newRow("bound field missing") << "BTRMAST.DB" << "field" << "field 'HRS_97' not found";
        QTest::newRow("locked") << "TEAMPLAT.DB" << "locked" << "locked";
    }
    void aDamagedTableEndsStartUpWithOneMessage()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(QString, expected);
        // baseballPath ends with '/', so the file name can be appended directly.
        const QString path = install->baseballPath() + file;
        // Declared outside the branches so the lock-holding process lives through the start-up
        // run; it is killed at the end.
        QProcess locker;
        if (damage == "missing") {
            QVERIFY(QFile::remove(path));
        } else if (damage == "garbage") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("this is not a table file, just text pretending to be one\n");
        } else if (damage == "field") {
            // Drops the bound column through a connection of its own, as another program would.
            install->query(file, "ALTER TABLE BTRMAST DROP COLUMN \"HRS_97\"");
        } else {
            // The child takes an exclusive transaction on the file and prints a line only once it
            // holds the lock, then keeps the lock for a minute.
            locker.start("python3", {"-c", "import sqlite3,sys,time\n"
                                           "c=sqlite3.connect(sys.argv[1],isolation_level=None)\n"
                                           "c.execute('BEGIN EXCLUSIVE')\nprint('locked',flush=True)\ntime.sleep(60)\n",
                                     path});
            // Waiting for that line means the lock is held before the start-up runs; without it,
            // the python3 module or the lock is not available and the case is skipped.
            if (!locker.waitForReadyRead(10000))
                QSKIP("python3 with sqlite3 is needed to lock a file from another process");
        }

        MessageRecorder recorder;
        // A failed start-up makes run return 1.
        QCOMPARE(Startup::run(install->path(), install->baseballPath()), 1);
        // takeOne fails the test unless exactly one message was recorded.
        const QString message = recorder.takeOne();
        QVERIFY2(message.contains(file) && message.contains(expected), qPrintable(message));
        // Nothing was shown, and the screens made before are gone.
        QVERIFY(app.forms().isEmpty());
        QVERIFY(app.activeForm() == nullptr);
        // Ends the lock holder and waits for it, so the file is released before cleanup removes
        // the folder.
        locker.kill();
        locker.waitForFinished();
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"

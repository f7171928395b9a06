/*
 * Runs the built program as a child process with every display variable removed and checks its
 * exit status and its output. Help and version must print to standard output with status 0. Each
 * argument mistake must give status 2, with one error line and then the usage line on standard
 * error.
 */
#include <QProcess>
#include <QTest>

// The program's command line, answered by the program itself
// before it needs a display.
class CommandLineTest : public QObject {
    Q_OBJECT

    struct Result {
        // The child's exit code, or -1 when it did not finish normally.
        int status;
        QString out;
        QString err;
    };

    // Runs the program with no display of any kind (and without the
    // variables named in unset).
    static Result run(const QStringList &arguments, const QStringList &unset = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The three display variables are always removed, together with any names the caller
        // passes in unset.
        for (const QString &name : QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"} + unset)
            environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        // QUILLOMET_PROGRAM names the executable that is run.
        program.start(QUILLOMET_PROGRAM, arguments);
        // A run that takes longer than 30 seconds, or crashes, gives status -1 and an err that
        // starts "did not end normally: ".
        if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
            return {-1, {}, "did not end normally: " + program.readAllStandardError()};
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }

private slots:
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("--help") << QStringList{"--help"} << "Usage: quillomet [OPTION]...";
        QTest::newRow("-h") << QStringList{"-h"} << "Usage: quillomet [OPTION]...";
        // Adjacent string literals join, so the expected line is "quillomet " followed by
        // QUILLOMET_VERSION.
        QTest::newRow("--version") << QStringList{"--version"} << "quillomet " QUILLOMET_VERSION;
        QTest::newRow("-v") << QStringList{"-v"} << "quillomet " QUILLOMET_VERSION;
        // --help is answered even after a --data pointing at a folder that does not exist.
        QTest::newRow("help wins over data") << QStringList{"--data", "/nowhere", "--help"}
                                             << "Usage: quillomet [OPTION]...";
    }
    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const Result result = run(arguments);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        // Only the first line of standard output is compared.
        QCOMPARE(result.out.section('\n', 0, 0), firstLine);
    }

    void helpWithoutAHomeSaysThereIsNoDataFolder()
    {
        // With both variables gone the help text reports that there is no data folder.
        const Result result = run({"--help"}, {"HOME", "XDG_DATA_HOME"});
        QCOMPARE(result.status, 0);
        QVERIFY2(result.out.contains("(none: HOME is not set"), qPrintable(result.out + result.err));
    }

    void aMistakeGetsOneLineAndTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "quillomet: Unknown option 'frobnicate'.";
        QTest::newRow("data without a folder") << QStringList{"--data"} << "quillomet: Missing value after '--data'.";
        QTest::newRow("data empty") << QStringList{"--data="} << "quillomet: --data needs a folder";
        QTest::newRow("stray argument") << QStringList{"Baseball"} << "quillomet: unexpected argument 'Baseball'";
    }
    void aMistakeGetsOneLineAndTheUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Result result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.out, QString());
        // value() gives an empty string for a missing line, so output that is too short fails the
        // comparison instead of going out of range.
        const QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), error);
        QCOMPARE(lines.value(1), QString("Usage: quillomet [OPTION]..."));
    }
};

// Runs without a QApplication of its own; only the child program is under test.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"

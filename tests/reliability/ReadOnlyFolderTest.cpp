// Tables in a folder the user cannot write: a table in WAL mode is still
// read, and a write is refused with the folder named. Root writes anywhere,
// so under root the cases run in a child process as the user "nobody".
#include "TestSupport.h"

#include "platform/Failure.h"
#include "platform/db/Database.h"
#include "platform/db/TTable.h"
#include "platform/db/TableConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// In the child: opens the table in the folder, reads (or writes) it, and
// prints the first last name or the failure.
int probe(const QString &folder, bool write)
{
    Database::setAliasPath("Baseball", folder);
    TTable table;
    try {
        table.Open({.databaseName = "Baseball", .tableName = "TEAMS.DB", .indexFieldNames = "Team", .readOnly = !write});
        if (write) {
            table.Edit();
            table.SetFieldText("Team", "CHANGED");
            table.Post();
        }
        std::printf("read: %s\n", qPrintable(table.FieldByName("Team").asText()));
    } catch (const Failure &failure) {
        std::printf("failure: %s\n", qPrintable(failure.text()));
    }
    return 0;
}

}

class ReadOnlyFolderTest : public QObject {
    Q_OBJECT

    QString runProbe(const QString &folder, bool write)
    {
        QStringList command{QCoreApplication::applicationFilePath(), "probe", folder, write ? "write" : "read"};
        if (::geteuid() == 0)
            command = QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"} + command;
        QProcess child;
        child.start(command.takeFirst(), command);
        if (!child.waitForFinished(60000))
            return "no end";
        return QString::fromUtf8(child.readAllStandardOutput()).trimmed() +
               QString::fromUtf8(child.readAllStandardError());
    }

private slots:
    void tableInAReadOnlyFolder_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("expected");
        QTest::newRow("WAL table read") << true << false << "read: ATLANTA";
        QTest::newRow("rollback-journal table read") << false << false << "read: ATLANTA";
        QTest::newRow("write refused") << false << true << "must be writable";
    }

    void tableInAReadOnlyFolder()
    {
        QFETCH(bool, wal);
        QFETCH(bool, write);
        QFETCH(QString, expected);
        TestInstall install;
        install.createTable("TEAMS.DB", {"\"Team\" VARCHAR(15)"}, {{"BOSTON"}, {"ATLANTA"}});
        const QString folder = install.baseballPath();
        if (wal)
            TableConnection(folder + "TEAMS.DB", TableConnection::Mode::ReadWrite).run("PRAGMA journal_mode = WAL");
        const auto open = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(install.path(), open));
        QVERIFY(QFile::setPermissions(folder, open));   // no one but root may add a file
        QVERIFY(QFile::setPermissions(folder + "TEAMS.DB", open | QFile::WriteOwner | QFile::WriteOther));

        const QString output = runProbe(folder, write);
        QVERIFY2(output.contains(expected), qPrintable(output));
        QVERIFY(QFile::setPermissions(folder, open | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(install.path(), open | QFile::WriteOwner));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "probe")
        return probe(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "write");
    ReadOnlyFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReadOnlyFolderTest.moc"

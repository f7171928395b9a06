// Picture paths that are not regular files: a FIFO would block a read for
// ever, a directory or a device is no picture. Each is refused at once.
#include "TestSupport.h"

#include "platform/Failure.h"
#include "platform/controls/TImage.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

class PictureFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Four rows: three turn Cubs.bmp into something other than a regular file, and "missing"
    // leaves the path absent, so a file that does not exist must give the same refusal.
    void notARegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("directory") << "directory";
        QTest::newRow("device") << "device";
        QTest::newRow("missing") << "missing";
    }

    void notARegularFileIsRefused()
    {
        QFETCH(QString, kind);
        TestInstall install;
        QString path = install.path() + "Cubs.bmp";
        // The FIFO and the directory are made at the install's own picture path, while the device
        // row swaps the path for /dev/zero, so the expected message then names /dev/zero.
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "directory")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "device")
            path = "/dev/zero";

        TImage banner;
        try {
            banner.LoadFromFile(path);
            QFAIL("the banner was loaded");
        } catch (const Failure &failure) {
            QCOMPARE(failure.text(), "Cannot open file " + path);
        }
        // LoadArtwork gets the same path but must not throw, since a Failure here would end the
        // test, and it must leave the picture null.
        banner.LoadArtwork(path);
        QVERIFY(banner.Picture().isNull());
    }

    void longPathIsShortenedInTheMessage()
    {
        // A path of 100000 characters: the message must begin with the start of the path, stay
        // under 300 characters and end with the single character checked on the last line.
        const QString path = "/opt/" + QString(100000, 'X') + ".bmp";
        TImage banner;
        try {
            banner.LoadFromFile(path);
            QFAIL("the banner was loaded");
        } catch (const Failure &failure) {
            QVERIFY(failure.text().startsWith("Cannot open file /opt/XXX"));
            QVERIFY2(failure.text().size() < 300, qPrintable(QString::number(failure.text().size())));
            QVERIFY(failure.text().endsWith(QChar(0x2026)));
        }
    }
};

QTEST_MAIN(PictureFilesTest)
#include "PictureFilesTest.moc"

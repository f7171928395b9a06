// Damaged files opened as at start-up: a table file and a team banner with
// random bytes changed (a fixed seed, so a failure can be replayed). Each
// run ends with success or one failure, never a crash or a hang, and a
// failure leaves nothing behind: the intact file opens as before, the
// banner keeps the picture it showed.
#include "TestSupport.h"

#include "platform/Failure.h"
#include "platform/controls/TImage.h"
#include "platform/db/TTable.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <random>

class DamagedFilesTest : public QObject {
    Q_OBJECT

    static constexpr int runs = 300;

    // A copy of the file with a few bytes changed at random places.
    static QByteArray mutated(const QByteArray &original, std::mt19937 &random)
    {
        QByteArray bytes = original;
        std::uniform_int_distribution<int> place(0, int(bytes.size()) - 1);
        std::uniform_int_distribution<int> changes(1, 8);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int n = changes(random); n > 0; --n)
            bytes[place(random)] = char(byte(random));
        return bytes;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile::remove(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void openHitters(TTable &table)
    {
        table.Open({.databaseName = "Baseball",
                    .tableName = "HITTERS.DB",
                    .indexFieldNames = "LST_NM_97;FRST_NM_97",
                    .ignoreCaseOrder = true,
                    .requiredFields = {"LST_NM_97", "FRST_NM_97", "POS_97", "AVG_97"}});
    }

private slots:
    void damagedTableFailsOrOpens()
    {
        TestInstall install;
        QList<QVariantList> rows;
        for (int i = 0; i < 60; ++i)
            rows << QVariantList{QString("NAME %1").arg(i, 3, 10, QChar('0')), QString("F%1").arg(i % 7),
                                 i % 2 ? "SS" : "C", 0.25 + i / 1000.0};
        install.createTable(
            "HITTERS.DB",
            {"\"LST_NM_97\" VARCHAR(16)", "\"FRST_NM_97\" VARCHAR(12)", "\"POS_97\" VARCHAR(2)", "\"AVG_97\" REAL"},
            rows, {"CREATE INDEX BY_NAME ON HITTERS (LST_NM_97 COLLATE NOCASE, FRST_NM_97 COLLATE NOCASE)"});
        const QString path = install.baseballPath() + "HITTERS.DB";
        const QByteArray intact = contents(path);
        QVERIFY(!intact.isEmpty());

        std::mt19937 random(19980401);
        int opened = 0, failed = 0;
        for (int run = 0; run < runs; ++run) {
            write(path, mutated(intact, random));
            try {
                TTable table;
                openHitters(table);
                for (int step = 0; step < 80 && !table.Eof(); ++step)
                    table.Next();
                table.SetKey();
                table.SetKeyFieldText("LST_NM_97", "name 03");
                table.GotoNearest();
                ++opened;
            } catch (const Failure &failure) {
                QVERIFY(!failure.text().isEmpty());
                ++failed;
            }
        }
        // The damage reached both ways out, so both were tried.
        QVERIFY(opened > 0 && failed > 0);

        // Nothing of the damaged runs holds on to the file: put right, it
        // opens and reads to the end.
        write(path, intact);
        TTable table;
        openHitters(table);
        int records = 1;
        for (table.Next(); !table.Eof(); table.Next())
            ++records;
        QCOMPARE(records, rows.size());
    }

    void damagedBannerFailsOrLoads()
    {
        TestInstall install;
        install.writeBitmap("Cubs.bmp", 40, 12);
        const QString path = install.path() + "Cubs.bmp";
        const QByteArray intact = contents(path);
        QVERIFY(!intact.isEmpty());

        std::mt19937 random(19980331);
        TImage banner;
        int loaded = 0, failed = 0;
        for (int run = 0; run < runs; ++run) {
            write(path, mutated(intact, random));
            const QImage shown = banner.Picture();
            try {
                banner.LoadFromFile(path);
                QVERIFY(!banner.Picture().isNull());
                ++loaded;
            } catch (const Failure &failure) {
                QCOMPARE(failure.text(), QString("Bitmap image is not valid"));
                QCOMPARE(banner.Picture(), shown);
                ++failed;
            }
        }
        // The damage reached both ways out, so both were tried.
        QVERIFY(loaded > 0 && failed > 0);
    }
};

QTEST_MAIN(DamagedFilesTest)
#include "DamagedFilesTest.moc"

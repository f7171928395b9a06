// Stepping over key values of every kind SQLite can store: the cursor keeps
// its place as the stored record, so a value that does not survive a round
// trip through text (bytes that are not UTF-8, an embedded NUL, a BLOB) is
// still stepped past exactly once.
#include "TestSupport.h"

#include "platform/db/TTable.h"

#include <QTest>

#include <memory>

namespace {

// Key values as SQL literals: each one a record of the fixture.
const QStringList storedValues = {
    "CAST(x'4d61727469ff6e657a' AS TEXT)",   // invalid UTF-8 in the middle
    "CAST(x'ff' AS TEXT)",                   // nothing but an invalid byte
    "CAST(x'4100420043' AS TEXT)",           // an embedded NUL
    "x'00ff10'",                             // a BLOB
    "42",                                    // a number in a text column
    "4.5",
    "NULL",
    "NULL",
    "'Martinez'",
    "'Martinez'",                            // a duplicate key
    "'MARTINEZ'",
    "'de la Maza'",
    "'D''Amico'",
    "''",
};

}

class StoredKeyStepsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> m_install;

    std::unique_ptr<TTable> openTable(const QString &order, bool ignoreCase)
    {
        QStringList inserts;
        for (int i = 0; i < storedValues.size(); ++i)
            inserts << QString("INSERT INTO NAMES VALUES (%1, 'F%2', 'SS')").arg(storedValues[i]).arg(i % 3);
        m_install->createTable("NAMES.DB", {"\"LST_NM_97\" VARCHAR(16)", "\"FRST_NM_97\" VARCHAR(12)",
                                            "\"POS_97\" VARCHAR(2)"},
                               {}, inserts);
        auto table = std::make_unique<TTable>();
        table->Open({.databaseName = "Baseball",
                     .tableName = "NAMES.DB",
                     .indexFieldNames = order,
                     .ignoreCaseOrder = ignoreCase});
        return table;
    }

private slots:
    void init() { m_install = std::make_unique<TestInstall>(); }
    void cleanup() { m_install.reset(); }

    void everyRecordIsSteppedOnceFromAnywhere_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("ignoreCase");
        QTest::newRow("last name") << "LST_NM_97" << false;
        QTest::newRow("last and first name") << "LST_NM_97;FRST_NM_97" << false;
        QTest::newRow("names ignoring case") << "LST_NM_97;FRST_NM_97" << true;
        QTest::newRow("first name, then last") << "FRST_NM_97;LST_NM_97" << true;
        QTest::newRow("the table's own order") << "" << false;
    }

    void everyRecordIsSteppedOnceFromAnywhere()
    {
        QFETCH(QString, order);
        QFETCH(bool, ignoreCase);
        auto table = openTable(order, ignoreCase);
        const int count = int(storedValues.size());
        QCOMPARE(table->RecordCount(), count);

        for (int start = 0; start < count; ++start) {
            table->MoveTo(start);
            QCOMPARE(table->RecNo(), start);
            int steps = 0;
            for (table->Next(); !table->Eof(); table->Next()) {
                QVERIFY2(++steps < count, "Next came back to a record it had passed");
                QCOMPARE(table->RecNo(), start + steps);
            }
            QCOMPARE(steps, count - 1 - start);

            table->MoveTo(start);
            steps = 0;
            for (table->Prior(); !table->Bof(); table->Prior())
                QVERIFY2(++steps < count, "Prior came back to a record it had passed");
            QCOMPARE(steps, start);
        }
    }
};

QTEST_GUILESS_MAIN(StoredKeyStepsTest)
#include "StoredKeyStepsTest.moc"

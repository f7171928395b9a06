/*
 * Drives two bound edit boxes over a one-row writable TEAMS table with simulated keys. It checks
 * that typing puts the table into edit state, that a box's length limit follows its field's
 * declared size, and that Escape brings back the stored value. It also checks that moving focus
 * away writes the text into the field, where a Post stores it to disk. Each test gets a fresh
 * TestInstall from init, which cleanup drops, so a table created in a test lives only for that
 * test.
 */
#include "TestSupport.h"

#include "platform/controls/TDBEdit.h"
#include "platform/controls/TDataSource.h"
#include "platform/db/TTable.h"

#include <QTest>

// A box bound to one field of a writable table.
class TDBEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;

    // A writable table of teams, in the order of its key.
    std::unique_ptr<TTable> teams()
    {
        auto table = std::make_unique<TTable>();
        // Opened writable so that typing can start an edit.
        table->Open({.databaseName = "Baseball", .tableName = "TEAMS.DB", .indexFieldNames = "Team", .readOnly = false});
        return table;
    }

private slots:
    void init() { install = std::make_unique<TestInstall>(); }
    void cleanup() { install.reset(); }

    void startsEditAndStoresOnLeaving()
    {
        // One row, BOSTON with SMITH and rank 2; the VARCHAR(6) of One is the length the box is
        // expected to take as its limit.
        install->createTable("TEAMS.DB", {"\"Team\" VARCHAR(15) PRIMARY KEY", "\"One\" VARCHAR(6)", "\"Rank\" INTEGER"},
                             {{"BOSTON", "SMITH", 2}});
        auto owner = teams();
        // The owning pointer is declared before the source and window, so the table is destroyed
        // after the objects that refer to it.
        TTable &table = *owner;
        TDataSource source;
        source.SetDataSet(&table);
        QWidget window;
        auto *one = new TDBEdit(&window);
        one->SetDataSource(&source);
        one->SetDataField("One");
        auto *rank = new TDBEdit(&window);
        rank->SetDataSource(&source);
        rank->SetDataField("Rank");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QCOMPARE(one->maxLength(), 6);
        one->setFocus();
        QTest::keyClick(one, Qt::Key_End);
        // SMITH has 5 characters and the limit is 6, so only the X enters: SMITHX.
        QTest::keyClicks(one, "XYZ"); // one character fits
        QCOMPARE(one->text(), QString("SMITHX"));
        QCOMPARE(table.State(), TDataSetState::Edit);
        QTest::keyClick(one, Qt::Key_Backspace);
        // Backspace first takes the X off, then Escape gives back the stored SMITH, selected in
        // full.
        QTest::keyClick(one, Qt::Key_Escape);
        QCOMPARE(one->text(), QString("SMITH"));
        QCOMPARE(one->selectedText(), QString("SMITH"));
        // With all of SMITH selected, Backspace clears it, so JONES replaces the old value instead
        // of being appended.
        QTest::keyClick(one, Qt::Key_Backspace);
        QTest::keyClicks(one, "JONES");
        // Leaving the box is what stores its text in the field; the next two checks rely on it.
        rank->setFocus(Qt::TabFocusReason);
        QCOMPARE(table.FieldByName("One").asText(), QString("JONES"));
        QVERIFY(table.Modified());

        // A number box refuses letters outright.
        QTest::keyClick(rank, Qt::Key_End);
        QTest::keyClicks(rank, "a7");
        // The letter is refused and the 7 is appended to the 2, giving 27.
        QCOMPARE(rank->text(), QString("27"));
        table.Post();
        // The query reads the file itself, so it sees only what Post wrote.
        QCOMPARE(install->query("TEAMS.DB", "SELECT One, Rank FROM TEAMS"), (QList<QVariantList>{{"JONES", 27}}));
    }
};

QTEST_MAIN(TDBEditTest)
#include "TDBEditTest.moc"

/*
 * Checks the navigator's First, Prior, Next and Last buttons over a hitters table filtered by
 * position code. Their enabled states follow the table's BOF and EOF, and the Next button repeats
 * while held down. The code member is changed between steps, and SetFiltered(true) is called again
 * each time; the test expects the new code to apply. init rebuilds the table for each test through
 * HitterTable::create.
 */
#include "HitterTable.h"
#include "TestSupport.h"

#include "platform/controls/TDBNavigator.h"
#include "platform/controls/TDataSource.h"
#include "platform/db/TTable.h"

#include <QTest>

using HitterTable::fullName;
using HitterTable::lastName;

// The four stepping buttons over a filtered table: enabled from BOF and EOF,
// repeating while held.
class TDBNavigatorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> install;
    QString code;

    // Each call opens a new table on the hitters data of the current TestInstall.
    std::unique_ptr<TTable> hitters() { return HitterTable::open(code); }

private slots:
    void init()
    {
        install = std::make_unique<TestInstall>();
        HitterTable::create(*install);
    }
    void cleanup() { install.reset(); }

    void buttonStatesFollowTheEnds()
    {
        auto table = hitters();
        TDataSource source;
        source.SetDataSet(table.get());
        TDBNavigator navigator;
        navigator.SetDataSource(&source);
        // Reads the buttons as a four-character string of 1 for enabled and 0 for disabled, in the
        // order First, Prior, Next, Last.
        auto enabled = [&] {
            QString states;
            for (auto b : {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext, TDBNavigator::nbLast})
                states += navigator.button(b)->isEnabled() ? '1' : '0';
            return states;
        };
        int clicks = 0;
        navigator.OnClick = [&](TDBNavigator::Button) { ++clicks; };

        // A position with a single accepted record.
        code = "C";
        table->SetFiltered(true);
        // At BOF, First and Prior are off and Next and Last are on.
        QCOMPARE(enabled(), QString("0011"));
        // A real click on the button, which the test expects to run OnClick exactly once.
        navigator.button(TDBNavigator::nbNext)->click();
        QCOMPARE(fullName(*table), QString("GUS GREEN"));
        // After the step onto the one accepted record, the table is at EOF, so only First and
        // Prior stay enabled.
        QCOMPARE(enabled(), QString("1100"));
        QCOMPARE(clicks, 1);

        // Onto the last record next stays enabled; one more step disables it.
        code = "SS";
        table->SetFiltered(true);
        navigator.BtnClick(TDBNavigator::nbNext);
        navigator.BtnClick(TDBNavigator::nbNext);
        navigator.BtnClick(TDBNavigator::nbNext);
        navigator.BtnClick(TDBNavigator::nbNext);
        QCOMPARE(lastName(*table), QString("YOUNG"));
        // On the last accepted record, EOF is not yet set, so all four buttons are enabled.
        QCOMPARE(enabled(), QString("1111"));
        navigator.BtnClick(TDBNavigator::nbNext);
        QCOMPARE(enabled(), QString("1100"));
        navigator.BtnClick(TDBNavigator::nbFirst);
        QCOMPARE(enabled(), QString("0011"));

        code = "DH";
        table->SetFiltered(true);
        // With no accepted records, every button is off.
        QCOMPARE(enabled(), QString("0000"));
    }

    void repeatsWhileHeld()
    {
        QList<QVariantList> rows;
        for (int i = 0; i < 40; ++i)
            rows << QVariantList{QString("N%1").arg(i, 2, 10, QChar('0')), "X", "OF", 0.2, 1, "Cubs"};
        HitterTable::create(*install, rows);
        auto table = hitters();
        code = "OF";
        table->SetFiltered(true);
        TDataSource source;
        source.SetDataSet(table.get());
        TDBNavigator navigator;
        navigator.resize(96, 25);
        navigator.SetDataSource(&source);
        QStringList seen;
        navigator.OnClick = [&](TDBNavigator::Button) { seen << lastName(*table); };
        QToolButton *next = navigator.button(TDBNavigator::nbNext);
        // The first repeat comes after 400 ms, then one every 100 ms.
        QCOMPARE(next->autoRepeatDelay(), 400);
        QCOMPARE(next->autoRepeatInterval(), 100);
        navigator.show();
        QTest::mousePress(next, Qt::LeftButton);
        // The press is held until the handler has run at least three times, with up to 10 seconds
        // allowed.
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 3, 10000);
        QTest::mouseRelease(next, Qt::LeftButton);
        // One move per repeat, each followed by the click handler.
        QCOMPARE(seen.first(), QString("N01"));
        QCOMPARE(seen.at(1), QString("N02"));
    }
};

QTEST_MAIN(TDBNavigatorTest)
#include "TDBNavigatorTest.moc"

/*
 * Checks the team menu against a session holding a record for every team, each tagged with its own
 * key. One data row per button clicks that button and expects the breakdown to come up on that
 * team's record while the menu stays open. A layout test walks the buttons in teamButtonKeys order
 * under their league and division headings, checking sizes and positions. A screenshot test saves
 * the shown menu when screenshots are switched on.
 */
#include "TeamScreens.h"
#include "TeamSession.h"

#include "shell/Screens.h"
#include "shell/Selection.h"
#include "platform/controls/TDBEdit.h"
#include "platform/controls/TDBMemo.h"
#include "platform/forms/Application.h"
#include "screens/teams/TForm2.h"
#include "screens/teams/TTeammenu.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The team menu: its thirty buttons, each showing its own team's breakdown,
// set out by league and division.
class TTeammenuTest : public TeamScreens {
    Q_OBJECT

private slots:
    void teamButtonShowsItsOwnRecord_data();
    void teamButtonShowsItsOwnRecord();
    void teamMenuFollowsItsDivisions();
    void screenshots();
};

// One row per team button, named after the team key the button should select.
void TTeammenuTest::teamButtonShowsItsOwnRecord_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    for (const TeamButtonKey &team : teamButtonKeys)
        QTest::newRow(qPrintable(team.key)) << team.button << team.key;
}

void TTeammenuTest::teamButtonShowsItsOwnRecord()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    // Every record carries its own key in each text field, so any box shows which record the
    // breakdown landed on.
    startSession(everyTeam());
    Screens::show("Teammenu");

    // pickTeam returns once the breakdown has become the active window.
    pickTeam(qPrintable(button));

    QCOMPARE(Selection::teamKey(), key);
    // The breakdown takes the focus, yet the team menu stays shown behind it.
    QCOMPARE(Application::instance().activeForm(), breakdown());
    QVERIFY(teamMenu()->isVisible());
    // Field texts follow TeamSession::record: for a key K the first slot reads "K 1" and the
    // hitting memo reads "Offense of K".
    QCOMPARE(box("DBEdit33")->text(), key);
    QCOMPARE(breakdown()->DBMemo3->toPlainText(), "Offense of " + key);
    QCOMPARE(breakdown()->DBMemo2->toPlainText(), "Pitching of " + key);
    QCOMPARE(box("DBEdit1")->text(), key + " 1");
    QCOMPARE(breakdown()->windowTitle(), QString("Team Breakdowns"));
    // No failure message may have been raised on the way.
    QVERIFY(m_messages->messages.isEmpty());
}

void TTeammenuTest::teamMenuFollowsItsDivisions()
{
    startSession(everyTeam());
    // Each column: its league heading, then its division headings with the
    // number of clubs under each.
    struct Column {
        const char *league;
        QStringList divisions;
        QList<int> clubs;
    };
    // Clubs per division add up to 5 + 5 + 4 = 14 in the first column and 5 + 6 + 5 = 16 in the
    // second, 30 in all; the buttons are used up in teamButtonKeys order, so that list must follow
    // the menu top to bottom.
    const Column columns[] = {{"Label1", {"Label6", "Label3", "Label2"}, {5, 5, 4}},
                              {"Label4", {"Label5", "Label7", "Label8"}, {5, 6, 5}}};
    QList<QPushButton *> teamButtons;
    for (const TeamButtonKey &team : teamButtonKeys)
        teamButtons << teamMenu()->findChild<QPushButton *>(team.button);

    // Index into teamButtons, carried across divisions and columns.
    int next = 0;
    for (const Column &column : columns) {
        const QRect league = teamMenu()->findChild<QLabel *>(column.league)->geometry();
        for (int d = 0; d < column.divisions.size(); ++d) {
            const QRect heading = teamMenu()->findChild<QLabel *>(column.divisions[d])->geometry();
            QCOMPARE(heading.size(), QSize(73, 24));
            // Columns line up with their league heading's outer edge.
            QVERIFY(heading.left() == league.left() || heading.right() == league.right());
            for (int c = 0; c < column.clubs[d]; ++c) {
                const QRect button = teamButtons[next++]->geometry();
                QCOMPARE(button.size(), QSize(129, 17));
                // Buttons sit 24 pixels under their heading and 16 apart, so the third one (c = 2)
                // under a heading at top 100 starts at 100 + 24 + 32 = 156.
                QCOMPARE(button.top(), heading.top() + 24 + 16 * c);
                QVERIFY(button.left() == league.left() || button.right() == league.right());
            }
        }
    }
    // Every one of the 30 buttons was placed under some heading.
    QCOMPARE(next, 30);
}

void TTeammenuTest::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    startSession(everyTeam());
    Screens::show("Teammenu");
    QVERIFY(QTest::qWaitForWindowActive(teamMenu()));
    // Once the window has taken its maximized size and laid itself out.
    QTest::qWait(50);
    saveScreenshot(teamMenu(), "teammenu");
}

QTEST_MAIN(TTeammenuTest)
#include "TTeammenuTest.moc"

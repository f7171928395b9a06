/*
 * Qt Test cases for the team breakdown screen (TForm2). Each slot prepares TEAMPLAT records
 * through the TeamScreens base, drives the screen with simulated keys and clicks, and then reads
 * the table file back with separate queries to see what was stored. The private helpers type into
 * a named edit box, fetch one field or a whole record by its Hitting tag, and count rows in the
 * file's writes table. The cross-process cases start the TEAMS_SESSION helper program with
 * arguments and use its stdout lines as a handshake. They let it exit, signal it, or SIGKILL it,
 * then inspect the file from this process.
 */
#include "TeamScreens.h"
#include "TeamSession.h"

#include "shell/Screens.h"
#include "shell/Selection.h"
#include "platform/Failure.h"
#include "platform/controls/TDBEdit.h"
#include "platform/controls/TDBMemo.h"
#include "platform/db/TTable.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/teams/TForm2.h"
#include "screens/teams/TTeammenu.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <csignal>

namespace {

// One row of the lineup card: the object name of the wide name box and the field whose value it
// must show, then the narrow box on the same line and its field. lineupCardShowsEachFieldInItsRow
// walks the rows in array order.
struct LineupBoxes {
    const char *name;
    const char *nameField;
    const char *narrow;
    const char *narrowField;
};

// The lineup card from top to bottom.
const LineupBoxes lineup[] = {
    {"DBEdit1", "One", "DBEdit19", "POS1"},        {"DBEdit2", "Two", "DBEdit17", "POS2"},
    {"DBEdit3", "Three", "DBEdit21", "POS3"},      {"DBEdit4", "Four", "DBEdit20", "POS4"},
    {"DBEdit7", "Five", "DBEdit29", "POS5"},       {"DBEdit5", "Six", "DBEdit28", "POS6"},
    {"DBEdit8", "Seven", "DBEdit27", "POS7"},      {"DBEdit6", "Eight", "DBEdit26", "POS8"},
    {"DBEdit9", "Nine", "DBEdit25", "POS9"},       {"DBEdit13", "SP1", "DBEdit24", "Starter1"},
    {"DBEdit12", "SP2", "DBEdit23", "Starter2"},   {"DBEdit11", "SP3", "DBEdit22", "Starter3"},
    {"DBEdit10", "SP4", "DBEdit18", "Starter4"},   {"DBEdit14", "SP5", "DBEdit31", "Starter5"},
    {"DBEdit15", "Closer", "DBEdit30", "Closer1"},
};

// SQLite trigger handed in as extra setup SQL. Every UPDATE on TEAMPLAT then aborts with its text,
// which the refused-write cases expect inside the program's message. DROP TRIGGER refuse lets
// writes through again.
const QString refuseUpdates =
    "CREATE TRIGGER refuse BEFORE UPDATE ON TEAMPLAT "
    "BEGIN SELECT RAISE(ABORT, 'the team table is write-protected'); END";

// Once the window has taken its maximized size and laid itself out.
void shoot(QWidget *screen, const QString &name)
{
    // qWait keeps delivering events during the 50 ms, unlike a plain sleep, so pending resize and
    // layout events run before the capture.
    QTest::qWait(50);
    saveScreenshot(screen, name);
}

// Makes an SQL string literal by doubling each single quote and wrapping the result in quotes, so
// O'Brien becomes 'O''Brien'. The copy is needed because replace works in place and the argument
// is const.
QString sqlText(const QString &text) { return "'" + QString(text).replace('\'', "''") + "'"; }

} // namespace

// The team breakdown: the record of the selected team, its lineup card
// written back to the table file, and what the file holds after the program
// ended or was killed.
class TForm2Test : public TeamScreens {
    Q_OBJECT

private slots:
    // Showing a team.
    void onlyTheExactKeyIsShown_data();
    void onlyTheExactKeyIsShown();
    void buttonsShowAndCloseTheRightScreens();
    void lineupCardShowsEachFieldInItsRow();
    void focusStartsInTheLeadOffNameAndComesBack();
    void longestValuesFitTheirBoxes();
    void missingBoundFieldFailsCreation_data();
    void missingBoundFieldFailsCreation();

    // Editing, read back from the table file after each write.
    void editIsWrittenAtTheNextActivation();
    void textLeftInTheBoxIsWrittenAfterTheCloseBox();
    void escapeAloneWritesNothing();
    void escapePutsBackTheValueStoredEarlier();
    void anotherProgramIsNoActivation();
    void refusedWriteKeepsTheEditAndRetries_data();
    void refusedWriteKeepsTheEditAndRetries();
    void missingTeamStartsANewRecord_data();
    void missingTeamStartsANewRecord();
    void everyChangingKeyStartsTheEdit_data();
    void everyChangingKeyStartsTheEdit();
    void boxTakesAtMostItsFieldWidth_data();
    void boxTakesAtMostItsFieldWidth();
    void divisionRankTakesOnlyANumber();
    void numberThatCannotBeStoredStopsTheClick();

    // Across processes.
    void pendingEditIsWrittenWhenTheProgramEnds_data();
    void pendingEditIsWrittenWhenTheProgramEnds();
    void signalEndsTheProgramAndWritesThePendingEdit_data();
    void signalEndsTheProgramAndWritesThePendingEdit();
    void killedWriterLeavesEachRecordOldOrNew();

    void screenshots();

private:
    void typeInto(const QString &boxName, const QString &text);
    // A field of the record told apart by its tag (its `Hitting` text), read
    // through a connection of its own.
    QVariant stored(const QString &tag, const QString &field) const;
    QVariantList storedRecord(const QString &tag) const;
    int writes() const;
};

// A failed check here returns from this helper only. The calling test goes on, already marked as
// failed.
void TForm2Test::typeInto(const QString &boxName, const QString &text)
{
    // Into the box, all of it selected, so that typing replaces it.
    TDBEdit *target = box(boxName);
    QVERIFY2(target, qPrintable(boxName));
    // The Tab reason makes the box take focus as if reached by keyboard.
    target->setFocus(Qt::TabFocusReason);
    // Focus can be refused, for example by a hidden window, which would send the keys elsewhere.
    // This check catches that before typing.
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, text);
}

// The fixture sets Hitting to "Offense of " plus the tag, so the tag finds the record. The field
// name is double-quoted so names with spaces, such as Division Rank, work. Zero or several matches
// return a marker text, so a comparison fails with a readable value.
QVariant TForm2Test::stored(const QString &tag, const QString &field) const
{
    const auto rows = m_install->query(
        TeamSession::tableFile,
        QString("SELECT \"%1\" FROM TEAMPLAT WHERE Hitting = %2").arg(field, sqlText("Offense of " + tag)));
    return rows.size() == 1 ? rows.first().first() : QVariant("<no single record>");
}

// Same lookup as stored, but for the whole row. Anything but one match gives an empty list, which
// never equals a real record.
QVariantList TForm2Test::storedRecord(const QString &tag) const
{
    const auto rows = m_install->query(
        TeamSession::tableFile, "SELECT * FROM TEAMPLAT WHERE Hitting = " + sqlText("Offense of " + tag));
    return rows.size() == 1 ? rows.first() : QVariantList();
}

// Row count of the writes table in the table file. The editing cases expect 0 while an edit is
// only pending and one more per record write.
int TForm2Test::writes() const
{
    return m_install->query(TeamSession::tableFile, "SELECT COUNT(*) FROM writes").first().first().toInt();
}

// ---------------------------------------------------------------- showing a team

void TForm2Test::onlyTheExactKeyIsShown_data()
{
    QTest::addColumn<QVariantList>("teams");   // the stored `Team` values, record i tagged "record i"
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("shown");            // the record shown, -1 for none

    // Matching is exact: no case folding, no trimming, and no added league mark. Each near miss
    // therefore leaves the screen empty.
    QTest::newRow("letter case differs") << QVariantList{"Seattle", "seattle"} << "SEATTLE" << -1;
    QTest::newRow("trailing blank") << QVariantList{"SEATTLE "} << "SEATTLE" << -1;
    QTest::newRow("leading blank") << QVariantList{" SEATTLE"} << "SEATTLE" << -1;
    QTest::newRow("league mark missing") << QVariantList{"NEW YORK"} << "NEW YORK(A)" << -1;
    // Five records with indexes 0 to 4. Only index 4 equals the key exactly, so the memo must read
    // "Offense of record 4".
    QTest::newRow("exact among near misses")
        << QVariantList{QVariant(), "", "seattle", "SEATTLE ", "SEATTLE"} << "SEATTLE" << 4;
    // The key matches neither the null Team nor the stored empty Team, so no record is expected.
    QTest::newRow("empty key, blank and null teams") << QVariantList{QVariant(), ""} << "" << -1;
}

void TForm2Test::onlyTheExactKeyIsShown()
{
    QFETCH(QVariantList, teams);
    QFETCH(QString, key);
    QFETCH(int, shown);
    // Record i gets the tag "record i", so the loaded Hitting text tells which record the screen
    // shows.
    QList<QVariantList> records;
    for (int i = 0; i < teams.size(); ++i)
        records << TeamSession::record(teams[i], QString("record %1").arg(i));
    startSession(records);

    // As a league menu entry does it.
    Selection::setTeamKey(key);
    // The screen is shown by form name. The key set just before it picks the record.
    Screens::show("Form2");

    // With no match, the table must be empty, and every edit box and both memos must be blank.
    if (shown < 0) {
        QVERIFY(breakdown()->Table1->IsEmpty());
        for (const TDBEdit *edit : breakdown()->findChildren<TDBEdit *>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName() + ": " + edit->text()));
        QVERIFY(breakdown()->DBMemo3->toPlainText().isEmpty());
        QVERIFY(breakdown()->DBMemo2->toPlainText().isEmpty());
    } else {
        QCOMPARE(breakdown()->DBMemo3->toPlainText(), QString("Offense of record %1").arg(shown));
    }
    // m_messages collects the messages the program would show. A missing team must raise none.
    QVERIFY(m_messages->messages.isEmpty());
}

// Walks the navigation between the main menu, the team menu and the breakdown. After each button
// it checks which form is active, which forms are visible, and the application's form stack.
void TForm2Test::buttonsShowAndCloseTheRightScreens()
{
    startSession(everyTeam());
    Application &application = Application::instance();
    TForm *mainMenu = application.mainForm();

    // pickTeam takes a team menu button name. In the everyTeam data, Button25 opens SAINT LOUIS,
    // as the next check shows.
    pickTeam("Button25");
    QCOMPARE(box("DBEdit33")->text(), QString("SAINT LOUIS"));
    QVERIFY(breakdown()->isMaximized());
    // The maximized geometry is kept so that a later show by another route can be compared with
    // it.
    const QRect desktop = breakdown()->geometry();

    // "Main Menu" on the breakdown: the main menu in front, the team menu still open.
    QTest::mouseClick(breakdown()->Button2, Qt::LeftButton);
    QCOMPARE(application.activeForm(), mainMenu);
    QVERIFY(!breakdown()->isVisible());
    QVERIFY(teamMenu()->isVisible());
    // The main menu must now be last on the stack, in front of the team menu that stays open.
    QCOMPARE(application.stack().last(), mainMenu);

    // A league menu entry shows the breakdown directly; its "Team Menu" brings
    // the open team menu to the front instead of making another.
    Selection::setTeamKey("CHICAGO(N)");
    Screens::show("Form2");
    // Waiting for activation makes sure the show has gone through the window system before the
    // next checks.
    QVERIFY(QTest::qWaitForWindowActive(breakdown()));
    QCOMPARE(box("DBEdit33")->text(), QString("CHICAGO(N)"));
    QCOMPARE(breakdown()->geometry(), desktop);   // maximized again, not at its restored place
    QTest::mouseClick(breakdown()->Button1, Qt::LeftButton);
    QCOMPARE(application.activeForm(), teamMenu());
    QVERIFY(!breakdown()->isVisible());
    // Exactly two forms remain on the stack, so no second team menu was pushed.
    QCOMPARE(application.stack(), (QList<TForm *>{mainMenu, teamMenu()}));

    // The team menu's own "Main Menu" hides it and uncovers the main menu.
    QTest::mouseClick(teamMenu()->Button31, Qt::LeftButton);
    QVERIFY(!teamMenu()->isVisible());
    QCOMPARE(application.activeForm(), mainMenu);
    QVERIFY(mainMenu->isVisible());

    // With the team menu hidden, the breakdown's "Team Menu" shows it again.
    Selection::setTeamKey("TEXAS");
    Screens::show("Form2");
    QTest::mouseClick(breakdown()->Button1, Qt::LeftButton);
    QVERIFY(teamMenu()->isVisible());
    QCOMPARE(application.activeForm(), teamMenu());
    QVERIFY(m_messages->messages.isEmpty());
}

// Loads the single BOSTON record and compares each box's text with its field's value. It also
// checks the geometry of the rows.
void TForm2Test::lineupCardShowsEachFieldInItsRow()
{
    const QList<QVariantList> records{TeamSession::record("BOSTON", "BOSTON")};
    startSession(records);
    pickTeam("Button2");
    const QStringList columns = TeamSession::columns();
    // columns() holds full definitions such as "\"Three\" VARCHAR(16)". Matching the quoted name
    // as a prefix picks the exact column, not one whose name only starts the same way.
    auto fixtureValue = [&](const QString &field) {
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].startsWith('"' + field + '"'))
                return records.first()[c].toString();
        // A missing field gives a marker that no box shows, so the compare fails visibly.
        return QString("<no field>");
    };

    // Top to bottom, the narrow box to the right of the name on the same line.
    int above = -1;
    for (const LineupBoxes &row : lineup) {
        const TDBEdit *name = box(row.name);
        const TDBEdit *narrow = box(row.narrow);
        QCOMPARE(name->text(), fixtureValue(row.nameField));
        QCOMPARE(narrow->text(), fixtureValue(row.narrowField));
        // Each name box must lie strictly below the previous one. above starts at -1 so a first
        // row at y 0 passes.
        QVERIFY2(name->y() > above, row.name);
        // The same y keeps the narrow box on the name's line.
        QCOMPARE(narrow->y(), name->y());
        QVERIFY2(narrow->x() > name->x(), row.narrow);
        above = name->y();
    }
}

// Puts the widest values into the boxes and checks that the drawn text keeps clear of each box's
// edges.
void TForm2Test::longestValuesFitTheirBoxes()
{
    QVariantList record = TeamSession::record("SAN FRANCISCO", "SF");
    startSession({record});
    // CHRISTOPHERSONJR has 16 letters, the length boxTakesAtMostItsFieldWidth keeps for a name
    // field. The starter codes have 3 letters, the most a starter box keeps.
    m_install->query(TeamSession::tableFile, "UPDATE TEAMPLAT SET One = 'CHRISTOPHERSONJR', Starter1 = 'RHP', "
                                             "Starter2 = 'LHP', Closer1 = 'LH'");
    pickTeam("Button30");
    // Typed, too: the box fits its text as it changes.
    typeInto("DBEdit2", "WWWWWWWWWWWWWWWW");
    // Focus moves to a memo so none of the measured boxes is being edited.
    breakdown()->DBMemo3->setFocus(Qt::TabFocusReason);
    for (const char *name : {"DBEdit33", "DBEdit1", "DBEdit2", "DBEdit24", "DBEdit23", "DBEdit30"}) {
        TDBEdit *target = box(name);
        // Guards against an empty box, which would pass the edge check trivially.
        QVERIFY2(target->text().size() >= 2, name);
        // Inside the box's frame.
        QVERIFY2(textClearOfEdges(target, target->rect().adjusted(2, 2, -2, -2)), name);
    }
}

// The first show focuses the lead-off name box. After closing with focus on the closer box,
// showing another team brings focus back to that same box.
void TForm2Test::focusStartsInTheLeadOffNameAndComesBack()
{
    startSession(everyTeam());
    pickTeam("Button1");
    QCOMPARE(QApplication::focusWidget(), box("DBEdit1"));

    box("DBEdit15")->setFocus(Qt::TabFocusReason);
    // Closed with the window's own close, not a screen button.
    breakdown()->close();
    pickTeam("Button2");
    QCOMPARE(QApplication::focusWidget(), box("DBEdit15"));
}

// Each row names a bound field whose column is left out of the table definition.
void TForm2Test::missingBoundFieldFailsCreation_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("division finish") << "Division Rank";
    QTest::newRow("closer's code") << "Closer1";
}

// Builds a table without one column and expects constructing TForm2 to throw Failure. The failure
// text must name the file and the field in single quotes.
void TForm2Test::missingBoundFieldFailsCreation()
{
    QFETCH(QString, field);
    QStringList columns = TeamSession::columns();
    QVariantList values = TeamSession::record("BOSTON", "BOSTON");
    // The same index is removed from both lists, so columns and values stay in step.
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].startsWith('"' + field + '"')) {
            columns.removeAt(c);
            values.removeAt(c);
        }
    }
    // Only the table file is created here; no session is started before the constructor runs.
    m_install->createTable(TeamSession::tableFile, columns, {values});
    try {
        // If construction does not throw, the form is deleted at once and the next line fails the
        // test.
        delete new TForm2;
        QFAIL("the team breakdown was created");
    } catch (const Failure &failure) {
        QVERIFY2(failure.text().contains("TEAMPLAT.DB") && failure.text().contains("'" + field + "'"),
                 qPrintable(failure.text()));
    }
}

// ---------------------------------------------------------------- editing

void TForm2Test::editIsWrittenAtTheNextActivation()
{
    // Typing puts the table in Edit, but clicking Team Menu writes nothing. The change is written
    // only when the breakdown is activated again for the next team, before that team loads.
    startSession(everyTeam());
    const QVariantList before = storedRecord("NEW YORK(A)");
    pickTeam("Button3");
    typeInto("DBEdit3", "J. RIVERSTONE");
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Edit);

    clickTeamMenu();
    QCOMPARE(writes(), 0);
    QCOMPARE(storedRecord("NEW YORK(A)"), before);

    pickTeam("Button17");
    QCOMPARE(box("DBEdit33")->text(), QString("NEW YORK(N)"));
    QVariantList expected = before;
    // The column index is found by the full definition string of Three.
    expected[TeamSession::columns().indexOf("\"Three\" VARCHAR(16)")] = "J. RIVERSTONE";
    QCOMPARE(storedRecord("NEW YORK(A)"), expected);
    QCOMPARE(writes(), 1);
    // The newly shown team keeps its own value, team name plus field number, so the old edit went
    // only to its own record.
    QCOMPARE(stored("NEW YORK(N)", "Three"), QVariant("NEW YORK(N) 3"));

    clickTeamMenu();
    pickTeam("Button3");
    QCOMPARE(box("DBEdit3")->text(), QString("J. RIVERSTONE"));
    QVERIFY(m_messages->messages.isEmpty());
}

// Closing with the close box writes nothing yet. The text left in the box is written at the next
// activation of the breakdown.
void TForm2Test::textLeftInTheBoxIsWrittenAfterTheCloseBox()
{
    startSession(everyTeam());
    pickTeam("Button10");
    typeInto("DBEdit15", "T. HOLLOWAY");

    breakdown()->close();
    QVERIFY(!breakdown()->isVisible());
    QCOMPARE(Application::instance().activeForm(), teamMenu());
    // Still nothing in the file right after the close.
    QCOMPARE(writes(), 0);

    pickTeam("Button20");
    QCOMPARE(stored("CHICAGO(A)", "Closer"), QVariant("T. HOLLOWAY"));
    // The next team's own closer text is shown, so the pending edit did not carry over into it.
    QCOMPARE(box("DBEdit15")->text(), QString("CHICAGO(N) CL"));
    QVERIFY(m_messages->messages.isEmpty());
}

// Escape in a box with unsaved typing restores the stored value and selects it. Although the state
// was Edit, nothing is ever written.
void TForm2Test::escapeAloneWritesNothing()
{
    startSession(everyTeam());
    pickTeam("Button1");
    typeInto("DBEdit2", "X");
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Edit);

    QTest::keyClick(box("DBEdit2"), Qt::Key_Escape);
    QCOMPARE(box("DBEdit2")->text(), QString("BALTIMORE 2"));
    QCOMPARE(box("DBEdit2")->selectedText(), QString("BALTIMORE 2"));

    clickTeamMenu();
    pickTeam("Button2");
    QCOMPARE(writes(), 0);
    // Browse after the next team loads: the cancelled edit left nothing pending.
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Browse);
}

// Tab commits the typed name to the record without writing the file. A later Escape undoes only
// the typing since then, back to that committed name, and the name is written at the next
// activation.
void TForm2Test::escapePutsBackTheValueStoredEarlier()
{
    startSession(everyTeam());
    pickTeam("Button1");
    typeInto("DBEdit1", "A. FIRSTLY");
    QTest::keyClick(box("DBEdit1"), Qt::Key_Tab);   // stores it; the record stays in edit
    QCOMPARE(QApplication::focusWidget(), box("DBEdit19"));

    // Backtab returns to DBEdit1. The text reading just "Z" shows the whole old text was selected
    // and replaced.
    QTest::keyClick(box("DBEdit19"), Qt::Key_Backtab);
    QTest::keyClicks(box("DBEdit1"), "Z");
    QCOMPARE(box("DBEdit1")->text(), QString("Z"));
    QTest::keyClick(box("DBEdit1"), Qt::Key_Escape);
    QCOMPARE(box("DBEdit1")->text(), QString("A. FIRSTLY"));

    clickTeamMenu();
    pickTeam("Button2");
    QCOMPARE(stored("BALTIMORE", "One"), QVariant("A. FIRSTLY"));
    // Exactly one write for the record, holding the Tab-committed name.
    QCOMPARE(writes(), 1);
}

// Activation that comes from switching back from another window does not write. The edit stays
// pending, with focus and text intact.
void TForm2Test::anotherProgramIsNoActivation()
{
    startSession(everyTeam());
    pickTeam("Button5");
    typeInto("DBEdit4", "K. MARLOWE");

    // A separate top-level window takes the activation away from the breakdown.
    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
    breakdown()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(breakdown()));

    QCOMPARE(writes(), 0);
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Edit);
    QCOMPARE(QApplication::focusWidget(), box("DBEdit4"));
    QCOMPARE(box("DBEdit4")->text(), QString("K. MARLOWE"));

    // The same team again: the pending edit is written, the record read afresh.
    clickTeamMenu();
    pickTeam("Button5");
    // Reopening the same team first writes the pending edit, then reads the record again from the
    // file.
    QCOMPARE(stored("TORONTO", "Four"), QVariant("K. MARLOWE"));
    QCOMPARE(box("DBEdit4")->text(), QString("K. MARLOWE"));
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Browse);
}

// Two ways a write can fail: a UNIQUE clash on Team, and the update trigger. Each row gives part
// of the expected message and the SQL that later removes the cause.
void TForm2Test::refusedWriteKeepsTheEditAndRetries_data()
{
    QTest::addColumn<QStringList>("extraSql");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("remedy");   // SQL that lets the next write through

    // BOSTON typed into Atlanta's team box clashes with the existing BOSTON record. Renaming that
    // record lets the retry through.
    QTest::newRow("team name of another record")
        << QStringList() << "DBEdit33" << "Team" << "BOSTON"
        << "another record already has this value (UNIQUE constraint failed: TEAMPLAT.Team)"
        << "UPDATE TEAMPLAT SET Team = 'OLD BOSTON' WHERE Team = 'BOSTON'";
    // The trigger refuses every update; dropping it lets the retry through.
    QTest::newRow("table that cannot be written")
        << QStringList{refuseUpdates} << "DBEdit6" << "Eight" << "P. ASHWORTH"
        << "the table does not accept this change (the team table is write-protected)" << "DROP TRIGGER refuse";
}

// A refused write must leave the file unchanged and show one message. The breakdown stays on the
// edited record with all typing kept, and each later activation retries until the write succeeds.
void TForm2Test::refusedWriteKeepsTheEditAndRetries()
{
    QFETCH(QStringList, extraSql);
    QFETCH(QString, boxName);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, remedy);
    startSession(everyTeam(), extraSql);
    const QVariantList before = storedRecord("ATLANTA");

    pickTeam("Button14");
    // Two edits, so the checks prove the whole record is kept, not only the failing field.
    typeInto("DBEdit9", "N. ORCHARD");
    typeInto(boxName, typed);   // stored when "Team Menu" takes the focus
    clickTeamMenu();
    // CHICAGO(N) is asked for; the write attempted before loading it fails.
    pickTeam("Button20");

    // Which file, that nothing was saved but the typing is kept, and why.
    const QString text = m_messages->takeOne();
    QVERIFY2(text.startsWith("Your lineup change was not saved; it is kept on the screen."), qPrintable(text));
    QVERIFY2(
        text.contains("Cannot save to the table file \"" + m_install->baseballPath() + TeamSession::tableFile + "\": "),
        qPrintable(text));
    QVERIFY2(text.contains(message), qPrintable(text));
    QCOMPARE(storedRecord("ATLANTA"), before);
    QCOMPARE(writes(), 0);
    // Still the record being edited, with every typed value, whatever the key.
    QCOMPARE(Selection::teamKey(), QString("CHICAGO(N)"));
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Edit);
    QCOMPARE(breakdown()->DBMemo3->toPlainText(), QString("Offense of ATLANTA"));
    QCOMPARE(box("DBEdit9")->text(), QString("N. ORCHARD"));
    QCOMPARE(box(boxName)->text(), typed);

    // Closing the message box brings the screen back: no activation, no retry.
    Application::instance().windowActivated(breakdown());
    QVERIFY(m_messages->messages.isEmpty());

    // Every later activation tries again.
    clickTeamMenu();
    pickTeam("Button20");
    QVERIFY(m_messages->takeOne().contains(message));
    QCOMPARE(breakdown()->DBMemo3->toPlainText(), QString("Offense of ATLANTA"));

    // Removes the cause of the refusal, so the next activation's write can succeed.
    m_install->query(TeamSession::tableFile, remedy);
    clickTeamMenu();
    pickTeam("Button20");
    QVERIFY(m_messages->messages.isEmpty());
    QCOMPARE(stored("ATLANTA", field), QVariant(typed));
    QCOMPARE(stored("ATLANTA", "Nine"), QVariant("N. ORCHARD"));
    // Once the write succeeds, the team switch that was held back goes through, and CHICAGO(N) is
    // shown.
    QCOMPARE(box("DBEdit33")->text(), QString("CHICAGO(N)"));
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Browse);
}

// Two rows: the Team box left alone, or filled with the missing key itself.
void TForm2Test::missingTeamStartsANewRecord_data()
{
    QTest::addColumn<QString>("typedTeam");
    QTest::newRow("no team typed") << QString();
    QTest::newRow("the missing key typed") << QString("TEXAS");
}

// With TEXAS removed, its button opens an empty screen. Typing starts an Insert whose Team is
// filled from the selected key, and the new row is written at the next activation.
void TForm2Test::missingTeamStartsANewRecord()
{
    QFETCH(QString, typedTeam);
    QList<QVariantList> records = everyTeam();
    // Each record's first value is its Team.
    records.removeIf([](const QVariantList &record) { return record.first() == "TEXAS"; });
    startSession(records);

    pickTeam("Button15");
    QVERIFY(breakdown()->Table1->IsEmpty());
    QVERIFY(box("DBEdit33")->text().isEmpty());
    typeInto("DBEdit1", "R. VANCE");
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Insert);
    QCOMPARE(box("DBEdit1")->text(), QString("R. VANCE"));
    // The Team box shows TEXAS as soon as typing starts, before anything was typed into it.
    QCOMPARE(box("DBEdit33")->text(), QString("TEXAS"));
    typeInto("DBEdit19", "CF");
    if (!typedTeam.isEmpty())
        typeInto("DBEdit33", typedTeam);

    clickTeamMenu();
    QCOMPARE(writes(), 0);
    pickTeam("Button15");
    QVERIFY(m_messages->messages.isEmpty());

    // Exactly one new row, found by the typed name.
    const auto added = m_install->query(TeamSession::tableFile, "SELECT * FROM TEAMPLAT WHERE One = 'R. VANCE'");
    QCOMPARE(added.size(), 1);
    const QStringList columns = TeamSession::columns();
    for (int c = 0; c < columns.size(); ++c) {
        const QString column = columns[c];
        QVariant expected;
        if (column.startsWith("\"One\""))
            expected = "R. VANCE";
        else if (column.startsWith("\"POS1\""))
            expected = "CF";
        else if (column.startsWith("\"Team\""))
            expected = "TEXAS";   // typed, or given by the new record: never an orphan
        // Every field not set by the edit must be NULL in the new row.
        if (expected.isValid())
            QCOMPARE(added.first()[c], expected);
        else
            QVERIFY2(added.first()[c].isNull(), qPrintable(column));
    }
    // The writes table holds exactly one row, of kind insert.
    QCOMPARE(m_install->query(TeamSession::tableFile, "SELECT what FROM writes"),
             (QList<QVariantList>{{"insert"}}));
    // The lineup is shown again for its team.
    QCOMPARE(box("DBEdit1")->text(), QString("R. VANCE"));
}

// Keys that change the text without typing a character. Deleting and cutting empty the fully
// selected box; pasting replaces its text with the clipboard.
void TForm2Test::everyChangingKeyStartsTheEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("kept");   // the box's text after the key, the whole text selected before

    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "";
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << "";
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "";
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "W. PASTEUR";
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "W. PASTEUR";
}

// Each such key must put the table into Edit just like typing, so its result reaches the file at
// the next activation.
void TForm2Test::everyChangingKeyStartsTheEdit()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, kept);
    startSession(everyTeam());
    // The clipboard is set before the screen is shown, so it is ready for the paste rows.
    QApplication::clipboard()->setText("W. PASTEUR");
    pickTeam("Button1");
    TDBEdit *slot = box("DBEdit7");
    slot->setFocus(Qt::TabFocusReason);
    // Tab-reason focus selects the whole text, so each key acts on all of "BALTIMORE 5".
    QCOMPARE(slot->selectedText(), QString("BALTIMORE 5"));

    // The data columns hold ints, which are cast back to the Qt key and modifier types here.
    QTest::keyClick(slot, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(slot->text(), kept);
    QCOMPARE(breakdown()->Table1->State(), TDataSetState::Edit);

    clickTeamMenu();
    pickTeam("Button2");
    QCOMPARE(stored("BALTIMORE", "Five"), QVariant(kept));
}

// Each row gives a box, its field, whether to paste or type, the input and the text kept. Names
// keep 16 characters, positions 2, starter codes 3 and the team name 15.
void TForm2Test::boxTakesAtMostItsFieldWidth_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");

    // 17 letters are typed and the first 16 kept.
    QTest::newRow("name typed") << "DBEdit1" << "One" << false << "ABCDEFGHIJKLMNOPQ" << "ABCDEFGHIJKLMNOP";
    QTest::newRow("name pasted") << "DBEdit11" << "SP3" << true << "A VERY LONG PITCHER NAME"
                                 << "A VERY LONG PITC";
    QTest::newRow("closer pasted") << "DBEdit15" << "Closer" << true << "BARTHOLOMEW Q. STONE"
                                   << "BARTHOLOMEW Q. S";
    QTest::newRow("position typed") << "DBEdit19" << "POS1" << false << "CFX" << "CF";
    QTest::newRow("starter code pasted") << "DBEdit24" << "Starter1" << true << "RHPX" << "RHP";
    QTest::newRow("team name typed") << "DBEdit33" << "Team" << false << "BALTIMORE ORIOLE" << "BALTIMORE ORIOL";
}

// The box cuts typed and pasted input alike, and the cut text is exactly what the file receives.
void TForm2Test::boxTakesAtMostItsFieldWidth()
{
    QFETCH(QString, boxName);
    QFETCH(QString, field);
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    startSession(everyTeam());
    pickTeam("Button1");

    if (paste) {
        QApplication::clipboard()->setText(text);
        box(boxName)->setFocus(Qt::TabFocusReason);
        // Select all first so the paste replaces the text rather than inserting into it.
        QTest::keyClick(box(boxName), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box(boxName), Qt::Key_V, Qt::ControlModifier);
    } else {
        typeInto(boxName, text);
    }
    QCOMPARE(box(boxName)->text(), kept);

    clickTeamMenu();
    pickTeam("Button2");
    QCOMPARE(stored("BALTIMORE", field), QVariant(kept));
    QVERIFY(m_messages->messages.isEmpty());
}

// The rank box lets only some characters in while typing. Leaving it with an invalid number shows
// a message and keeps the focus there. The accepted value is stored as an SQLite integer.
void TForm2Test::divisionRankTakesOnlyANumber()
{
    startSession(everyTeam());
    pickTeam("Button1");
    TDBEdit *rank = box("DBEdit32");
    QCOMPARE(rank->text(), QString("1"));

    typeInto("DBEdit32", "x4y-");
    // x and y are dropped as typed. "4-" gets through the keystroke filter but is not a valid
    // integer.
    QCOMPARE(rank->text(), QString("4-"));
    QTest::keyClick(rank, Qt::Key_Tab);
    // Tab with an invalid value shows the message and does not move the focus.
    QVERIFY(m_messages->takeOne().contains("'4-' is not a valid integer value"));
    QCOMPARE(QApplication::focusWidget(), rank);

    // Backspace removes the "-", leaving "4", which Tab accepts.
    QTest::keyClick(rank, Qt::Key_Backspace);
    QTest::keyClick(rank, Qt::Key_Tab);
    QVERIFY(m_messages->messages.isEmpty());
    QVERIFY(QApplication::focusWidget() != rank);

    clickTeamMenu();
    pickTeam("Button2");
    // typeof reports the stored type, so "4" stored as text would fail here.
    QCOMPARE(m_install->query(TeamSession::tableFile,
                              "SELECT \"Division Rank\", typeof(\"Division Rank\") FROM TEAMPLAT "
                              "WHERE Team = 'BALTIMORE'"),
             (QList<QVariantList>{{4, "integer"}}));
}

// A lone "+" is no number. Clicking Team Menu then shows the message, leaves the breakdown in
// front and keeps the focus in the rank box.
void TForm2Test::numberThatCannotBeStoredStopsTheClick()
{
    startSession(everyTeam());
    pickTeam("Button1");
    typeInto("DBEdit32", "+");

    QTest::mouseClick(breakdown()->Button1, Qt::LeftButton);
    QVERIFY(m_messages->takeOne().contains("'+' is not a valid integer value"));
    QVERIFY(breakdown()->isVisible());
    QCOMPARE(Application::instance().activeForm(), breakdown());
    QCOMPARE(QApplication::focusWidget(), box("DBEdit32"));
}

// ---------------------------------------------------------------- across processes

void TForm2Test::pendingEditIsWrittenWhenTheProgramEnds_data()
{
    // Each row sets the box, its field, the ending and the text given to the helper, plus the
    // value, the write count and the message text expected afterwards.
    QTest::addColumn<QStringList>("extraSql");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterRestart");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QString>("message");

    QTest::newRow("focus still in the box")
        << QStringList() << "DBEdit3" << "Three" << "stay" << "Q. STAYWELL" << "Q. STAYWELL" << 1 << QString();
    QTest::newRow("left with Main Menu")
        << QStringList() << "DBEdit12" << "SP2" << "leave" << "M. LEAVER" << "M. LEAVER" << 1 << QString();
    QTest::newRow("division finish")
        << QStringList() << "DBEdit32" << "Division Rank" << "stay" << "3" << "3" << 1 << QString();
    // \x1b is the Escape character, so the typed Q is cancelled. Nothing is written and HOUSTON 3
    // remains.
    QTest::newRow("escaped change") << QStringList() << "DBEdit3" << "Three" << "stay" << "Q\x1b"
                                    << "HOUSTON 3" << 0 << QString();
    // With the trigger in place the end-time write fails. The old value stays, writes stays at 0,
    // and the helper prints the given message.
    QTest::newRow("table refuses") << QStringList{refuseUpdates} << "DBEdit3" << "Three" << "leave" << "Q. LOST"
                                   << "HOUSTON 3" << 0
                                   << "Your lineup change was not saved, and the program ends now.";
}

// Runs the helper as its own process with the install path, the command "type", the team, the box,
// the text and the ending. It waits up to two minutes and then checks the file from this process.
void TForm2Test::pendingEditIsWrittenWhenTheProgramEnds()
{
    QFETCH(QStringList, extraSql);
    QFETCH(QString, boxName);
    QFETCH(QString, field);
    QFETCH(QString, ending);
    QFETCH(QString, typed);
    QFETCH(QString, afterRestart);
    QFETCH(int, writes);
    QFETCH(QString, message);
    // Only the table file is prepared in this process; the screens run in the child.
    createTeamTable(everyTeam(), extraSql);

    QProcess session;
    session.start(TEAMS_SESSION, {m_install->path(), "type", "HOUSTON", boxName, typed, ending});
    QVERIFY(session.waitForFinished(120000));
    const QString output = QString::fromUtf8(session.readAllStandardOutput());
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    // On a non-zero exit code, both output streams go into the failure text.
    QVERIFY2(session.exitCode() == 0, qPrintable(output + session.readAllStandardError()));

    // A new process reads the file: the next run shows what was typed.
    QCOMPARE(stored("HOUSTON", field).toString(), afterRestart);
    // this-> calls the member function, which the fetched local int named writes hides.
    QCOMPARE(this->writes(), writes);
    // Messages from the helper are expected on stdout, on lines with "message:".
    if (message.isEmpty())
        QVERIFY2(!output.contains("message:"), qPrintable(output));
    else
        QVERIFY2(output.contains("message: ") && output.contains(message), qPrintable(output));
}

void TForm2Test::signalEndsTheProgramAndWritesThePendingEdit_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The helper prints "ready" once its edit is pending. Each signal must then end it with exit code
// 0, and the edit must be in the file.
void TForm2Test::signalEndsTheProgramAndWritesThePendingEdit()
{
    QFETCH(int, signal);
    createTeamTable(everyTeam());
    QProcess session;
    session.start(TEAMS_SESSION, {m_install->path(), "type", "HOUSTON", "DBEdit3", "S. IGNAL", "signal"});
    QVERIFY(session.waitForStarted());
    // Reads until a full line is available, waiting up to a minute each time.
    while (!session.canReadLine())
        QVERIFY2(session.waitForReadyRead(60000), qPrintable(session.readAllStandardError()));
    QCOMPARE(QString::fromUtf8(session.readLine()).trimmed(), QString("ready"));
    // Before the signal, the file still holds the old value.
    QCOMPARE(stored("HOUSTON", "Three").toString(), QString("HOUSTON 3"));   // still pending

    ::kill(pid_t(session.processId()), signal);
    QVERIFY(session.waitForFinished(60000));
    // NormalExit with code 0 means the program returned on its own; a process ended by the signal
    // itself is reported as CrashExit.
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.exitCode(), 0);
    QCOMPARE(stored("HOUSTON", "Three").toString(), QString("S. IGNAL"));
}

// Repeatedly kills a helper that keeps rewriting three records. After each kill it checks that the
// SQLite file passes its integrity check and that each record holds a single round's values.
void TForm2Test::killedWriterLeavesEachRecordOldOrNew()
{
    const QStringList teams{"BOSTON", "TORONTO", "SEATTLE"};
    // SQLite keeps its rollback journal beside the database, named with "-journal" appended. A
    // non-empty journal after a kill means the kill landed inside a write.
    QFileInfo journal(m_install->baseballPath() + TeamSession::tableFile + "-journal");
    m_install->createTable(TeamSession::tableFile, TeamSession::columns(), everyTeam());

    // Killed again until a kill lands inside a write, which leaves the
    // write's rollback journal behind.
    bool killedInsideAWrite = false;
    // At most 50 attempts; the loop stops at the first kill that lands inside a write.
    for (int attempt = 1; attempt <= 50 && !killedInsideAWrite; ++attempt) {
        QProcess writer;
        writer.start(TEAMS_SESSION, QStringList{m_install->path(), "churn"} + teams);
        QVERIFY(writer.waitForStarted());
        int posted = 0;
        // Reads until round 3 is reported posted. Every line must be "posted N", and the last one
        // read sets posted.
        while (posted < 3) {
            if (!writer.canReadLine())
                QVERIFY2(writer.waitForReadyRead(60000), qPrintable(writer.readAllStandardError()));
            while (writer.canReadLine()) {
                const QString line = QString::fromUtf8(writer.readLine()).trimmed();
                QVERIFY2(line.startsWith("posted "), qPrintable(line));
                // mid(7) skips "posted " (7 characters) and parses the round number.
                posted = line.mid(7).toInt();
            }
        }
        // Waits attempt·37 mod 100 ms: attempt 1 gives 37, 2 gives 74 and 3 gives 11, so kills
        // land at varying points.
        QTest::qWait(attempt * 37 % 100);   // a different moment each time
        writer.kill();                        // SIGKILL: no clean-up of any kind
        QVERIFY(writer.waitForFinished());
        // SIGKILL ends the process abnormally, which QProcess reports as CrashExit.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        journal.refresh();
        killedInsideAWrite = journal.exists() && journal.size() > 0;

        // A new connection finds the file sound, every record whole: one
        // round's values in all its fields, never part old, part new.
        QCOMPARE(m_install->query(TeamSession::tableFile, "PRAGMA integrity_check"),
                 (QList<QVariantList>{{"ok"}}));
        for (const QString &team : teams) {
            // Division Rank holds the round. Each record must be at or past the last round read
            // before the kill.
            const QString round = stored(team, "Division Rank").toString();
            QVERIFY2(round.toInt() >= posted, qPrintable(team + " at round " + round));
            // Each name field must read G followed by that same round; round 7 gives G7 in all of
            // them.
            for (const QString &field : TeamSession::nameFields())
                QCOMPARE(stored(team, field), QVariant("G" + round));
        }
    }
    // Fails if none of the 50 kills left a non-empty journal.
    QVERIFY(killedInsideAWrite);
}

// ---------------------------------------------------------------- looks

void TForm2Test::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    QList<QVariantList> records = everyTeam();
    // Indexes 1 and 2 of a record list get long texts so that both memos are well filled.
    const int hitting = 1;
    const int pitching = 2;
    for (QVariantList &record : records) {
        if (record.first() == "NEW YORK(A)") {
            // The sentence repeated six times overflows the memo, so the shot shows how it copes.
            record[hitting] = QString("The offense scored more runs than any club in the league and returns "
                                      "its whole lineup. ").repeated(6);
            record[pitching] = QString("Five starters with 30 starts each; the bullpen is deep. ").repeated(3);
        }
    }
    startSession(records);
    pickTeam("Button3");
    shoot(breakdown(), "form2-fixture");

    // Demo data comes from QUILLOMET_TEST_SHARE. Without it, only the first shot is taken.
    const QString demoTable = qEnvironmentVariable("QUILLOMET_TEST_SHARE") + "/Baseball/" + TeamSession::tableFile;
    if (!QFile::exists(demoTable))
        QSKIP("the demo data is not built");
    // The forms are destroyed before the file is swapped, and the screens are then built again on
    // the demo table.
    Application::instance().destroyForms();
    QFile::remove(m_install->baseballPath() + TeamSession::tableFile);
    QVERIFY(QFile::copy(demoTable, m_install->baseballPath() + TeamSession::tableFile));
    TeamSession::createScreens();
    Application::instance().show(Application::instance().mainForm());
    // Two demo teams, each shot named after the text of its Team box.
    for (const char *button : {"Button3", "Button20"}) {
        pickTeam(button);
        QVERIFY2(!breakdown()->Table1->IsEmpty(), button);
        shoot(breakdown(), QString("form2-demo-") + box("DBEdit33")->text());
        clickTeamMenu();
    }
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TForm2Test)
#include "TForm2Test.moc"

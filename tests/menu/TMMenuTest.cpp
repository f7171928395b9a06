/*
 * Drives the main menu form end to end: each test gets a fresh menu plus one recording form per
 * reachable screen, all registered with the application, and a shared Selection preset to "--". A
 * control is fired by object name, then the test checks which form became active and what
 * Selection held. TargetProbe copies Selection when its FormActivate runs, which shows the menu
 * wrote the selection before switching screens. cleanup destroys every form and resets Selection,
 * so no row sees another's state. Keyboard tests check tab order, Return on the first focused
 * button, title and hint text.
 */
#include "TestSupport.h"

#include "shell/Selection.h"
#include "platform/forms/Application.h"
#include "platform/forms/TForm.h"
#include "screens/menu/TMMenu.h"
#include "schema/Teams.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Stands in for a target screen: notes the selection it saw when activated.
class TargetProbe : public TForm {
public:
    using TForm::TForm;
    // Both stay empty unless FormActivate ran, so a screen that was never activated compares as an
    // empty string.
    QString positionSeen, teamSeen;
    void FormActivate() override
    {
        positionSeen = Selection::positionCode();
        teamSeen = Selection::teamKey();
    }
};

// Every name here is registered as a TargetProbe in init, and the test compares these same strings
// against the object name trigger returns.
const QStringList targets = {"secbase", "starters", "Form2", "Teammenu", "Form3", "Breakbat", "Breakpit",
                             "Prospec", "pitpros", "Moves", "tp98", "Sheet", "Help", "Form5"};

} // namespace

// The main menu: where each button and menu entry leads, and what it writes
// to the selection on the way.
class TMMenuTest : public QObject {
    Q_OBJECT

    Application &app = Application::instance();
    TMMenu *menu = nullptr;

    // The static_cast holds only for names from targets; the menu form itself is not a
    // TargetProbe.
    TargetProbe *probe(const QString &name) { return static_cast<TargetProbe *>(app.form(name)); }

    // Runs one control of the main menu and tells which screen came up.
    QString trigger(const QString &member)
    {
        // Buttons are searched before actions, so a name shared by both fires the button; a name
        // matching neither returns text no target equals, failing the comparison instead of
        // dereferencing null.
        if (auto *button = menu->findChild<QPushButton *>(member))
            button->click();
        else if (auto *action = menu->findChild<QAction *>(member))
            action->trigger();
        else
            return "no control " + member;
        // The result comes from whichever form the application now holds active, not from the
        // control; non-menu screens are closed so the menu is back on top for later steps.
        TForm *shown = app.activeForm();
        const QString name = shown->objectName();
        if (shown != menu)
            shown->Close();
        return name;
    }

private slots:
    // Runs before every test function and every data row, so each row starts with a new menu and
    // new probes.
    void init()
    {
        menu = app.addForm(std::make_unique<TMMenu>());
        for (const QString &name : targets)
            app.addForm(std::make_unique<TargetProbe>(name, name));
        app.show(menu);
        // "--" marks an untouched selection, letting a test tell "not written" from any real code;
        // it is set after show so nothing written during show survives.
        Selection::setPositionCode("--");
        Selection::setTeamKey("--");
    }
    void cleanup()
    {
        // Forms go first, then the selection, undoing init in reverse.
        app.destroyForms();
        Selection::reset();
    }

    // Several controls share a code: Button6, Button7, Button8 and Outfield1 all write "OF" and
    // open secbase, while the pitcher codes "SP" and "RP" open starters.
    void positionActions_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("target");
        const QList<std::tuple<const char *, const char *, const char *>> rows = {
            {"Button4", "1B", "secbase"}, {"FirstBase1", "1B", "secbase"},
            {"Button5", "2B", "secbase"}, {"SecondBase1", "2B", "secbase"},
            {"Button2", "3B", "secbase"}, {"ThirdBase1", "3B", "secbase"},
            {"Button1", "SS", "secbase"}, {"S1", "SS", "secbase"},
            {"Button3", "C", "secbase"}, {"Catcher1", "C", "secbase"},
            {"Button6", "OF", "secbase"}, {"Button7", "OF", "secbase"}, {"Button8", "OF", "secbase"},
            {"Outfield1", "OF", "secbase"},
            {"Button9", "DH", "secbase"}, {"DH1", "DH", "secbase"},
            {"Button10", "SP", "starters"}, {"StartingPitchers1", "SP", "starters"},
            {"Button11", "RP", "starters"}, {"ReliefPitchers1", "RP", "starters"},
        };
        // The member name doubles as the row tag, so a failure names the control.
        for (const auto &[member, code, target] : rows)
            QTest::newRow(member) << member << code << target;
    }
    void positionActions()
    {
        QFETCH(QString, member);
        QFETCH(QString, code);
        QFETCH(QString, target);
        QCOMPARE(trigger(member), target);
        // Written before the target was shown: its activation saw it.
        QCOMPARE(probe(target)->positionSeen, code);
        // The code outlives the target screen being closed, and position controls leave the team
        // key at "--".
        QCOMPARE(Selection::positionCode(), code);
        QCOMPARE(Selection::teamKey(), QString("--"));
    }

    void teamEntries_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("key");
        // Each entry and the club whose key it selects.
        const QList<std::pair<const char *, const char *>> rows = {
            {"WriteUps1", "Angels"}, {"Lineups1", "Orioles"}, {"BostonRedSox1", "Red Sox"},
            {"ChicagoWhiteSox1", "White Sox"}, {"ClevelandIndians1", "Indians"}, {"DetroitTigers1", "Tigers"},
            {"KansasCityRoyals1", "Royals"}, {"MinnesotaTwins1", "Twins"}, {"NewYorkYankees1", "Yankees"},
            {"OaklandAs1", "A's"}, {"SeattleMariners1", "Mariners"}, {"TampaBayDevilRays1", "Devil Rays"},
            {"TexasRangers1", "Rangers"}, {"TorontoBlueJays1", "Blue Jays"}, {"ETCETERA1", "Braves"},
            {"ArizonaDiamondbacks1", "Diamondbacks"}, {"ChicagoCubs1", "Cubs"}, {"CincinnatiReds1", "Reds"},
            {"ColoradoRockies1", "Rockies"}, {"FloridaMarlins1", "Marlins"}, {"HoustonAstros1", "Astros"},
            {"LosAngelesDodgers1", "Dodgers"}, {"MilwaukeeBrewers1", "Brewers"}, {"MontrealExpos1", "Expos"},
            {"NewYorkMets1", "Mets"}, {"PhiladelphiaPhillies1", "Phillies"}, {"PittsburghPirates1", "Pirates"},
            {"StLouisCardinals1", "Cardinals"}, {"SanDiegoPadres1", "Padres"}, {"SanFranciscoGiants1", "Giants"},
        };
        // Expected keys are looked up from the team schema by nickname rather than written out, so
        // the test follows the Teams data.
        for (const auto &[member, nickname] : rows)
            QTest::newRow(member) << member << teamByNickname(nickname)->key;
    }
    void teamEntries()
    {
        QFETCH(QString, member);
        QFETCH(QString, key);
        // The team breakdown directly; the team menu is not shown on the way.
        QCOMPARE(trigger(member), QString("Form2"));
        // The team menu probe stays hidden, so the entry skipped it on the way to Form2.
        QVERIFY(!probe("Teammenu")->isVisible());
        QCOMPARE(probe("Form2")->teamSeen, key);
        // Team entries write only the team key; the position stays "--".
        QCOMPARE(Selection::positionCode(), QString("--"));
    }

    // Button12 reaches Teammenu itself, unlike the team entries, which bypass it.
    void reportActionsWriteNothing_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("target");
        const QList<std::pair<const char *, const char *>> rows = {
            {"Button12", "Teammenu"}, {"Button13", "Form3"}, {"N10WinningTips1", "Form3"},
            {"Button14", "Breakbat"}, {"BreakoutBatters1", "Breakbat"}, {"Button16", "Breakpit"},
            {"BreakoutPitchers1", "Breakpit"}, {"Button17", "Prospec"}, {"HotProspects1", "Prospec"},
            {"Button18", "pitpros"}, {"HotPitchingProspects1", "pitpros"}, {"Button15", "Moves"},
            {"Top10OffseasonMoves1", "Moves"}, {"Button19", "tp98"}, {"Top98for19981", "tp98"},
            {"Button21", "Sheet"}, {"TheSpreadsheet1", "Sheet"}, {"Button22", "Help"}, {"HELP1", "Help"},
            {"Button23", "Form5"}, {"AboutQuillomet1", "Form5"},
        };
        for (const auto &[member, target] : rows)
            QTest::newRow(member) << member << target;
    }
    void reportActionsWriteNothing()
    {
        QFETCH(QString, member);
        QFETCH(QString, target);
        QCOMPARE(trigger(member), target);
        QCOMPARE(Selection::positionCode(), QString("--"));
        QCOMPARE(Selection::teamKey(), QString("--"));
        // The menu remains visible after its target was shown and closed.
        QVERIFY(menu->isVisible());
    }

    void tabOrderStartsOnShortstopAndGoesRound()
    {
        // Focus only settles once the window is active, so reading focusWidget earlier could see
        // null.
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button1"));
        QStringList order;
        // 23 presses cover 22 buttons (Button20 is not in the chain) plus Memo1, so the 23rd lands
        // back on Button1.
        for (int i = 0; i < 23; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        // The hint box passes the Tab key on instead of typing it.
        QCOMPARE(order, (QStringList{"Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
                                     "Button9", "Button10", "Button11", "Button12", "Button13", "Button14",
                                     "Button15", "Button16", "Button17", "Button18", "Button19", "Button21",
                                     "Button22", "Button23", "Memo1", "Button1"}));
        // An unchanged hint text confirms the Tab key was not typed into Memo1.
        QCOMPARE(menu->Memo1->toPlainText(), QString("To View a player, \nclick on the player's \nposition."));
    }

    void enterOnShortstopOpensTheHitterCard()
    {
        // Relies on init leaving focus on Button1, the shortstop button, so Return acts on it and
        // writes "SS".
        QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
        QCOMPARE(app.activeForm()->objectName(), QString("secbase"));
        QCOMPARE(probe("secbase")->positionSeen, QString("SS"));
    }

    void showsItsTitleAndTheHint()
    {
        QCOMPARE(menu->windowTitle(), QString("Quillomet"));
        QVERIFY(menu->isMaximized());
        QCOMPARE(menu->Memo1->toPlainText(), QString("To View a player, \nclick on the player's \nposition."));
    }

    void screenshots()
    {
        // Skipped unless screenshots are enabled.
        SKIP_UNLESS_SCREENSHOTS();
        saveScreenshot(menu, "main-menu");
    }
};

// QTEST_MAIN creates a full QApplication, which the widget forms need.
QTEST_MAIN(TMMenuTest)
#include "TMMenuTest.moc"

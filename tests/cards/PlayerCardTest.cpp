/*
 * Tests the hitter card "secbase" and the pitcher card "starters" against the CardFixture install.
 * init builds the fixture, starts a MessageRecorder and registers a main screen and both cards.
 * cleanup destroys the forms and empties Selection before dropping the recorder and the install.
 * open does what a menu action does: it closes a visible card, sets the position code and shows
 * the card, so each activation reads the new code. The helpers read the labels, the banner pixel
 * and the navigator buttons, so the tests check what the card shows.
 */
#include "CardFixture.h"
#include "TestSupport.h"

#include "shell/InstallFolder.h"
#include "shell/Selection.h"
#include "artwork/Pictures.h"
#include "platform/controls/TDBEdit.h"
#include "platform/controls/TDBMemo.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/controls/TDBText.h"
#include "platform/controls/TImage.h"
#include "platform/db/Database.h"
#include "platform/db/UserTables.h"
#include "platform/db/TTable.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "schema/TableSchema.h"
#include "screens/cards/Tsecbase.h"
#include "screens/cards/Tstarters.h"
#include "screens/menu/TMMenu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

using CardFixture::bannerColor;
using CardFixture::valueOf;

namespace {

// The texts the recorder is expected to hold after a banner step fails.
const QString notValid = "Bitmap image is not valid";
const QString noTeam = "Invalid variant type conversion";

// The teams of the shortstops, in last-name order.
const QList<std::pair<QString, QString>> shortstops = {
    {"ADAMS Bob", "Red Sox"}, {"BAKER Al", "A's"},       {"BAKER Carl", "Cubs"}, {"DAVIS Hal", "Mets"},
    {"LONGNAMEPLAY Dan", "Cubs"}, {"MILLER Ed", "Red Sox"}, {"YOUNG Fred", "Mets"},
};

} // namespace

// The two player cards: one player at a time of the selected position, the
// steps, the search, the banner, the statistics and the way back.
class PlayerCardTest : public QObject {
    Q_OBJECT

    Application &app = Application::instance();
    // A fresh install for each test, created in init before the screens that open its tables.
    std::unique_ptr<TestInstall> install;
    // Holds the messages shown during a test; tests take them one at a time or compare the whole
    // list.
    std::unique_ptr<MessageRecorder> recorder;
    // The main screen, which the cards' back button must make active again.
    TForm *menu = nullptr;

    void createScreens(std::unique_ptr<TForm> mainScreen)
    {
        // The main screen goes in first, then both cards, then the main screen is shown. The cards
        // are created here, which is when the hitter card loads its first banner.
        menu = app.addForm(std::move(mainScreen));
        app.addForm(std::make_unique<Tsecbase>());
        app.addForm(std::make_unique<Tstarters>());
        app.show(menu);
    }

    // Assumes the name is one of the two cards registered in createScreens.
    PlayerCard *card(const QString &name) { return static_cast<PlayerCard *>(app.form(name)); }
    // The card's table is reached through its data source named "DataSource1".
    static TTable *table(PlayerCard *card) { return card->findChild<TDataSource *>("DataSource1")->DataSet(); }

    // Shows a card for a position the way a main-menu action does.
    void open(PlayerCard *card, const QString &code)
    {
        // Closing a shown card first makes the show below a new activation with the code set next.
        if (card->isVisible())
            card->Close();
        Selection::setPositionCode(code);
        app.show(card);
    }

    // The name header as it reads: "LAST First", empty when no player shows.
    static QString player(PlayerCard *card)
    {
        // The hitter card names its last-name label after LST_NM_97 and the pitcher card after
        // LAST_NM_97, as their tables do.
        auto *last = card->findChild<TDBText *>(card->objectName() == "secbase" ? "LST_NM_97" : "LAST_NM_97");
        auto *first = card->findChild<TDBText *>("FRST_NM_97");
        // trimmed removes the blank between two empty texts, so a card with no player reads "".
        return QString("%1 %2").arg(last->text(), first->text()).trimmed();
    }

    static QColor banner(PlayerCard *card)
    {
        const QImage &picture = card->Image2->Picture();
        // A null picture gives an invalid QColor, which equals the QColor() a test expects when no
        // banner is shown.
        return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
    }

    static void press(PlayerCard *card, TDBNavigator::Button which, int times = 1)
    {
        // A real mouse click, so a disabled button does nothing.
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(card->DBNavigator1->button(which), Qt::LeftButton);
    }

    static QList<bool> navigatorEnabled(PlayerCard *card)
    {
        QList<bool> enabled;
        // In this order: first, prior, next, last, as the expected lists in the tests are written.
        for (auto which : {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext, TDBNavigator::nbLast})
            enabled << card->DBNavigator1->button(which)->isEnabled();
        return enabled;
    }

    // The label (not a data label) that reads the text.
    static QLabel *caption(PlayerCard *card, const QString &text)
    {
        for (QLabel *label : card->findChildren<QLabel *>())
            if (!qobject_cast<TDBText *>(label) && label->text() == text)
                return label;
        return nullptr;
    }

    static QList<TDBText *> showing(PlayerCard *card, const QString &text)
    {
        QList<TDBText *> found;
        // Used with valueOf texts, which differ from field to field, so one match is expected.
        for (TDBText *label : card->findChildren<TDBText *>())
            if (label->text() == text)
                found << label;
        return found;
    }

    // The card as its window shows it, and its whole client area.
    void takeScreenshots(PlayerCard *card, const QString &name)
    {
        // A short wait lets the window paint before it is grabbed.
        QTest::qWait(100);
        saveScreenshot(card, name + "-window");
        saveScreenshot(card->client(), name);
    }

private slots:
    // Runs once, before any screen of any test is created.
    void initTestCase() { Look::installFonts(); }

    void init()
    {
        install = std::make_unique<TestInstall>();
        CardFixture::create(*install);
        recorder = std::make_unique<MessageRecorder>();
        createScreens(std::make_unique<TForm>("MMenu", "Quillomet"));
    }

    void cleanup()
    {
        // The forms go first, then the selection is emptied so one test's code does not reach the
        // next, and the install goes last.
        app.destroyForms();
        Selection::reset();
        recorder.reset();
        install.reset();
    }

    void filterAcceptsTheWholeCodeOnly_data()
    {
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("players");
        // Exact matching: "OF" leaves out "of", "OF " and " OF".
        QTest::newRow("OF: not lower case, not with blanks")
            << "secbase" << "OF" << QStringList{"EDWARDS Ike", "HILL Ned"};
        QTest::newRow("of: case counts") << "secbase" << "of" << QStringList{"AARDVARK Zed"};
        QTest::newRow("trailing blank is part of the code") << "secbase" << "OF " << QStringList{"EVANS Jack"};
        // The empty code does not match FOSTER's empty position or FULLER's null one.
        QTest::newRow("empty code: not the empty or null positions") << "secbase" << "" << QStringList{};
        QTest::newRow("shortstops in last, first name order")
            << "secbase" << "SS"
            << QStringList{"ADAMS Bob", "BAKER Al", "BAKER Carl", "DAVIS Hal",
                           "LONGNAMEPLAY Dan", "MILLER Ed", "YOUNG Fred"};
        QTest::newRow("SP") << "starters" << "SP" << QStringList{"ABBOTT Al", "CLARK Cy"};
        QTest::newRow("RP") << "starters" << "RP" << QStringList{"ADLER Abe", "BROWN Bo"};
        QTest::newRow("sp") << "starters" << "sp" << QStringList{"EVANS Ed"};
    }

    void filterAcceptsTheWholeCodeOnly()
    {
        QFETCH(QString, cardName);
        QFETCH(QString, code);
        QFETCH(QStringList, players);
        PlayerCard *c = card(cardName);
        open(c, code);
        QStringList seen;
        // The first player is recorded, then Next is pressed until Eof, so each matching record is
        // listed once.
        if (!table(c)->IsEmpty()) {
            seen << player(c);
            for (press(c, TDBNavigator::nbNext); !table(c)->Eof(); press(c, TDBNavigator::nbNext))
                seen << player(c);
        }
        QCOMPARE(seen, players);
    }

    void aCodeNoPlayerCarriesLeavesTheViewEmpty_data()
    {
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("caption");
        // The hitter card keeps the Mets banner it loaded at creation for AARDVARK, and the
        // pitcher card has none.
        QTest::addColumn<QColor>("bannerKept");
        // The hitter card sets its caption after the banner step, the
        // pitcher card before it.
        QTest::newRow("hitter card") << "secbase" << "secbase" << bannerColor("Mets");
        QTest::newRow("pitcher card") << "starters" << "ZZ" << QColor();
    }

    void aCodeNoPlayerCarriesLeavesTheViewEmpty()
    {
        QFETCH(QString, cardName);
        QFETCH(QString, caption);
        QFETCH(QColor, bannerKept);
        PlayerCard *c = card(cardName);
        // "ZZ" matches no fixture position.
        open(c, "ZZ");
        QVERIFY(table(c)->IsEmpty());
        for (TDBText *label : c->findChildren<TDBText *>())
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(c->DBMemo1->toPlainText(), QString());
        QCOMPARE(c->DBEdit1->text(), QString());
        QCOMPARE(navigatorEnabled(c), (QList<bool>{false, false, false, false}));
        // The empty view still runs the banner step, which reports the no-team message once.
        QCOMPARE(recorder->takeOne(), noTeam);
        QCOMPARE(c->windowTitle(), caption);
        QCOMPARE(banner(c), bannerKept);
    }

    // The card tells its table that its filter matches the position: on
    // the index the demo writer and the importer build, a position without
    // a player opens without reading a record, however large the table, and
    // a step reads the next player of the position only.
    void aLargeTableReadsOnlyThePlayersOfThePosition()
    {
        // Adds rows ZZ00001 to ZZ50000 for the Cubs. Those with i % 10000 == 0 (10000, 20000,
        // 30000, 40000 and 50000) are catchers and the rest play OF.
        const int added = 50000;
        install->query("BTRMAST.DB",
                       QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO BTRMAST (LST_NM_97, FRST_NM_97, POS_97, TEAM_98) "
                               "SELECT printf('ZZ%05d', i), 'Max', CASE i % 10000 WHEN 0 THEN 'C' ELSE 'OF' END, 'Cubs' "
                               "FROM n")
                           .arg(added));
        // Removes NULLTEAM, the fixture's only DH, so DH has no player.
        install->query("BTRMAST.DB", "DELETE FROM BTRMAST WHERE POS_97 = 'DH'");
        const IndexDefinition index = TableSchema::find("BTRMAST")->positionIndex();
        QStringList keys;
        for (const QString &field : index.fields)
            keys << field + (index.ignoringCase.contains(field) ? " COLLATE NOCASE" : "");
        install->query("BTRMAST.DB", QString("CREATE INDEX %1 ON BTRMAST (%2)").arg(index.name, keys.join(", ")));

        PlayerCard *c = card("secbase");
        const qint64 before = table(c)->RecordsRead();
        open(c, "DH");
        QVERIFY(table(c)->IsEmpty());
        QCOMPARE(recorder->takeOne(), noTeam);
        // Opening a position with no player must not read a record.
        QCOMPARE(table(c)->RecordsRead(), before);

        open(c, "C");
        QCOMPARE(player(c), QString("NASH Oz"));
        // NOLAN, then the five ZZ catchers. Between two of them lie 9999 OF rows, yet each step
        // must read exactly one record.
        const QStringList catchers = {"NOLAN Pete", "ZZ10000 Max", "ZZ20000 Max", "ZZ30000 Max", "ZZ40000 Max",
                                      "ZZ50000 Max"};
        for (const QString &next : catchers) {
            const qint64 read = table(c)->RecordsRead();
            press(c, TDBNavigator::nbNext);
            QCOMPARE(player(c), next);
            QCOMPARE(table(c)->RecordsRead(), read + 1);
        }
    }

    // A step repaints only what changed, and the window then shows what a
    // whole new paint of it would show.
    void aStepRepaintsWhatAWholePaintShows()
    {
        PlayerCard *c = card("secbase");
        open(c, "SS");
        // Waits until the window is on screen, so the grab holds real pixels.
        QVERIFY(QTest::qWaitForWindowExposed(c));
        for (int step = 0; step < 3; ++step) {
            press(c, TDBNavigator::nbNext);
            QApplication::processEvents();
            // shown is what the screen holds after the step's repaint, and whole is a fresh render
            // of the whole card; they must agree pixel for pixel.
            const QImage shown = c->screen()->grabWindow(c->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage whole = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), whole.size());
            QVERIFY2(shown == whole, qPrintable(player(c)));
        }
    }

    void activationStartsAgainAtTheFirstPlayer()
    {
        PlayerCard *c = card("secbase");
        open(c, "2B");
        // The 2B players are KING Al, KING Bo, KNOX Cy and LANE Dee, so two steps reach KNOX Cy.
        press(c, TDBNavigator::nbNext, 2);
        QCOMPARE(player(c), QString("KNOX Cy"));
        // Button2 is the way back: it hides the card and makes the menu the active form.
        QTest::mouseClick(c->Button2, Qt::LeftButton);
        QVERIFY(!c->isVisible());
        QCOMPARE(app.activeForm(), menu);

        open(c, "2B");
        // Reopening starts again at KING Al, with his Mets banner and the code as the caption.
        QCOMPARE(player(c), QString("KING Al"));
        QCOMPARE(banner(c), bannerColor("Mets"));
        QCOMPARE(c->windowTitle(), QString("2B"));
        QCOMPARE(recorder->messages, QStringList());
    }

    void aFailingBannerEndsTheActivation_data()
    {
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("firstCode");
        QTest::addColumn<QString>("failingCode");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("failingPlayer");
        QTest::addColumn<QString>("nextPlayer");
        QTest::addColumn<QString>("nextTeam");
        // NASH and ADLER play for the Mets, whose banner gets damaged.
        QTest::newRow("hitter card keeps its caption") << "secbase" << "SS" << "C" << "missing" << "SS" << "NASH Oz"
                                                       << "NOLAN Pete" << "Cubs";
        // The hitter card fails on NASH, a catcher, and its caption stays that of the first code.
        // The pitcher card fails on ADLER, and its caption is already the failing code.
        QTest::newRow("hitter card, not a bitmap") << "secbase" << "SS" << "C" << "garbage" << "SS" << "NASH Oz"
                                                   << "NOLAN Pete" << "Cubs";
        QTest::newRow("pitcher card has its new caption") << "starters" << "SP" << "RP" << "missing" << "RP"
                                                          << "ADLER Abe" << "BROWN Bo" << "Red Sox";
    }

    void aFailingBannerEndsTheActivation()
    {
        QFETCH(QString, cardName);
        QFETCH(QString, firstCode);
        QFETCH(QString, failingCode);
        QFETCH(QString, damage);
        QFETCH(QString, caption);
        QFETCH(QString, failingPlayer);
        QFETCH(QString, nextPlayer);
        QFETCH(QString, nextTeam);
        PlayerCard *c = card(cardName);
        open(c, firstCode);
        const QColor before = banner(c);
        QCOMPARE(recorder->messages, QStringList());

        // Removes the Mets bitmap; the "garbage" rows then write a file that starts like a bitmap
        // but is not one.
        const QString mets = install->path() + "Mets.bmp";
        QFile::remove(mets);
        if (damage == "garbage") {
            QFile file(mets);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("BM this is not a bitmap at all");
        }
        open(c, failingCode);
        // A missing file is reported as cannot-open with its path, and a damaged one as not valid.
        QCOMPARE(recorder->takeOne(), damage == "missing" ? cannotOpen(mets) : notValid);
        // The failing player still shows, with the row's caption and the banner of the first
        // activation.
        QCOMPARE(player(c), failingPlayer);
        QCOMPARE(c->windowTitle(), caption);
        QCOMPARE(banner(c), before);

        // Stepping on to a player whose bitmap is there shows it again.
        press(c, TDBNavigator::nbNext);
        QCOMPARE(player(c), nextPlayer);
        QCOMPARE(banner(c), bannerColor(nextTeam));
        QCOMPARE(recorder->messages, QStringList());
    }

    void searchFindsTheNearestPlayerOfThePosition_data()
    {
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("team");
        // The search starts from the last player but one.
        QTest::newRow("full name: lowest first name") << "secbase" << "SS" << "BAKER" << "BAKER Al" << "A's";
        QTest::newRow("typed in lower case") << "secbase" << "SS" << "baker" << "BAKER Al" << "A's";
        QTest::newRow("first letters") << "secbase" << "SS" << "BAK" << "BAKER Al" << "A's";
        // "BB" falls between BAKER and DAVIS, and CARTER is a 1B, so both land on the next
        // shortstop by name.
        QTest::newRow("between two names") << "secbase" << "SS" << "BB" << "DAVIS Hal" << "Mets";
        QTest::newRow("another position's name passed over") << "secbase" << "SS" << "CARTER" << "DAVIS Hal" << "Mets";
        // A name after every shortstop gives the last one.
        QTest::newRow("beyond the last name") << "secbase" << "SS" << "ZZZZ" << "YOUNG Fred" << "Mets";
        QTest::newRow("empty text: the first player") << "secbase" << "SS" << "" << "ADAMS Bob" << "Red Sox";
        // The typed text is cut to the column's 12 characters, so it matches LONGNAMEPLAY exactly.
        QTest::newRow("cut to the column's 12 characters")
            << "secbase" << "SS" << "LONGNAMEPLAYERS" << "LONGNAMEPLAY Dan" << "Cubs";
        QTest::newRow("pitchers") << "starters" << "RP" << "B" << "BROWN Bo" << "Red Sox";
        // The SP players are ABBOTT and CLARK, so "ZED" gives CLARK.
        QTest::newRow("pitchers, beyond the last") << "starters" << "SP" << "ZED" << "CLARK Cy" << "Red Sox";
    }

    void searchFindsTheNearestPlayerOfThePosition()
    {
        QFETCH(QString, cardName);
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QFETCH(QString, team);
        PlayerCard *c = card(cardName);
        open(c, code);
        // Starts from the last player but one, and clears the messages of these steps so only the
        // search's own are checked.
        press(c, TDBNavigator::nbLast);
        press(c, TDBNavigator::nbPrior);
        recorder->messages.clear();

        QTest::keyClicks(c->Edit1, typed);
        QTest::mouseClick(c->Button1, Qt::LeftButton);
        QCOMPARE(player(c), found);
        QCOMPARE(banner(c), bannerColor(team));
        QCOMPARE(recorder->messages, QStringList());
        // The box shows the typed text in capitals.
        QCOMPARE(c->Edit1->text(), typed.toUpper());
    }

    void onlyTheSearchButtonSearches()
    {
        PlayerCard *c = card("secbase");
        open(c, "SS");
        QVERIFY(QTest::qWaitForWindowActive(c));
        c->Edit1->setFocus();
        QTest::keyClicks(c->Edit1, "miller");
        // Neither Return nor Enter in the search box searches, so the card stays on the first
        // shortstop.
        QTest::keyClick(c->Edit1, Qt::Key_Return);
        QTest::keyClick(c->Edit1, Qt::Key_Enter);
        QCOMPARE(player(c), QString("ADAMS Bob"));

        c->Button1->setFocus();
        // Space on the focused button clicks it, and the search then finds MILLER.
        QTest::keyClick(c->Button1, Qt::Key_Space);
        QCOMPARE(player(c), QString("MILLER Ed"));
        QCOMPARE(banner(c), bannerColor("Red Sox"));

        // The text stays through leaving and coming back.
        open(c, "SS");
        QCOMPARE(c->Edit1->text(), QString("MILLER"));
    }

    void searchBoxTurnsLettersIntoCapitalsWhereTyped()
    {
        PlayerCard *c = card("starters");
        open(c, "SP");
        QTest::keyClicks(c->Edit1, "ab1");
        // Home and then "z" insert at the start: "AB1" becomes "ZAB1", with the cursor just after
        // the Z.
        QTest::keyClick(c->Edit1, Qt::Key_Home);
        QTest::keyClicks(c->Edit1, "z");
        QCOMPARE(c->Edit1->text(), QString("ZAB1"));
        QCOMPARE(c->Edit1->cursorPosition(), 1);
        c->Edit1->clear();
        // 300 letters, all turned to capitals with none cut off.
        const QString many(300, 'q');
        QTest::keyClicks(c->Edit1, many);
        QCOMPARE(c->Edit1->text(), many.toUpper());
    }

    void aSinglePlayerPosition()
    {
        PlayerCard *c = card("secbase");
        open(c, "1B");
        QCOMPARE(player(c), QString("CARTER Gus"));
        // With one player, First and Prior are off while Next and Last stay on.
        QCOMPARE(navigatorEnabled(c), (QList<bool>{false, false, true, true}));

        // The step reloads the banner: with the bitmap gone it says so.
        const QString cubs = install->path() + "Cubs.bmp";
        QFile::remove(cubs);
        // Next keeps the only player, turns Next and Last off and reloads the banner. The missing
        // file is reported, and the old Cubs banner stays.
        press(c, TDBNavigator::nbNext);
        QCOMPARE(player(c), QString("CARTER Gus"));
        QVERIFY(!c->DBNavigator1->button(TDBNavigator::nbNext)->isEnabled());
        QVERIFY(!c->DBNavigator1->button(TDBNavigator::nbLast)->isEnabled());
        QCOMPARE(recorder->takeOne(), cannotOpen(cubs));
        QCOMPARE(banner(c), bannerColor("Cubs"));
    }

    void stepsFollowTheButtons()
    {
        PlayerCard *c = card("secbase");
        open(c, "SS");
        // The enabled buttons follow the place in the set: at the first player, at the last, and
        // in between.
        QCOMPARE(navigatorEnabled(c), (QList<bool>{false, false, true, true}));
        press(c, TDBNavigator::nbLast);
        QCOMPARE(player(c), QString("YOUNG Fred"));
        QCOMPARE(navigatorEnabled(c), (QList<bool>{true, true, false, false}));
        press(c, TDBNavigator::nbPrior);
        QCOMPARE(player(c), QString("MILLER Ed"));
        QCOMPARE(banner(c), bannerColor("Red Sox"));
        QCOMPARE(navigatorEnabled(c), (QList<bool>{true, true, true, true}));
        press(c, TDBNavigator::nbFirst);
        QCOMPARE(player(c), QString("ADAMS Bob"));
        QCOMPARE(navigatorEnabled(c), (QList<bool>{false, false, true, true}));
        QCOMPARE(recorder->messages, QStringList());
    }

    void holdingNextStepsAndShowsEachBanner()
    {
        PlayerCard *c = card("secbase");
        open(c, "SS");
        QToolButton *next = c->DBNavigator1->button(TDBNavigator::nbNext);
        QList<std::pair<QString, QString>> steps;
        // Each click records the player shown and the shortstop team whose colour the banner has.
        connect(next, &QToolButton::clicked, this, [&] {
            QString team;
            for (const auto &[name, playsFor] : shortstops)
                if (banner(c) == bannerColor(playsFor))
                    team = playsFor;
            steps.append({player(c), team});
        });
        // Holding the button repeats the step; at least four steps are waited for, for up to 30
        // seconds.
        QTest::mousePress(next, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(steps.size() >= 4, 30000);
        QTest::mouseRelease(next, Qt::LeftButton);
        QVERIFY(steps.size() >= 4);
        // The first four steps must reach BAKER Al through LONGNAMEPLAY Dan, each with that
        // player's banner.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(steps.at(i), shortstops.at(i + 1));
        QCOMPARE(recorder->messages, QStringList());
    }

    void creationShowsABannerOnTheHitterCardOnly()
    {
        QCOMPARE(banner(card("secbase")), bannerColor("Mets"));   // AARDVARK, first of the whole table
        // The pitcher card holds no picture until it is opened.
        QVERIFY(card("starters")->Image2->Picture().isNull());
        QCOMPARE(recorder->messages, QStringList());

        open(card("secbase"), "SS");
        QCOMPARE(banner(card("secbase")), bannerColor("Red Sox"));
        open(card("starters"), "SP");
        QCOMPARE(banner(card("starters")), bannerColor("Cubs"));
    }

    void aBannerFailureAtCreationLeavesAUsableCard()
    {
        // Rebuilds the screens after removing every banner file.
        app.destroyForms();
        for (const QString &team : CardFixture::teams())
            QFile::remove(install->path() + team + ".bmp");
        createScreens(std::make_unique<TForm>("MMenu", "Quillomet"));
        // Only the hitter card loads a banner while it is created.
        QCOMPARE(recorder->takeOne(), cannotOpen(install->path() + "Mets.bmp"));
        QVERIFY(card("secbase")->Image2->Picture().isNull());

        // Writing back only the Red Sox bitmap must be enough for the card to show ADAMS fully.
        CardFixture::writeBanner(install->path() + "Red Sox.bmp", bannerColor("Red Sox"));
        open(card("secbase"), "SS");
        QCOMPARE(player(card("secbase")), QString("ADAMS Bob"));
        QCOMPARE(banner(card("secbase")), bannerColor("Red Sox"));
        QCOMPARE(card("secbase")->windowTitle(), QString("SS"));
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("order");
        // Expected focus order after the memo, one entry per Tab.
        QTest::newRow("hitter card") << "secbase" << "SS"
                                     << QStringList{"Edit1", "Button1", "Button2", "Position", "DBEdit1", "DBMemo1"};
        QTest::newRow("pitcher card") << "starters" << "SP"
                                      << QStringList{"Edit1", "Button1", "Edit2", "DBEdit1", "Button2", "DBMemo1"};
    }

    void tabOrder()
    {
        QFETCH(QString, cardName);
        QFETCH(QString, code);
        QFETCH(QStringList, order);
        PlayerCard *c = card(cardName);
        open(c, code);
        QVERIFY(QTest::qWaitForWindowActive(c));
        // The memo holds the focus when the card activates.
        QCOMPARE(QApplication::focusWidget(), c->DBMemo1);
        QStringList visited;
        // Tab is pressed once per expected entry, and each focused widget's name is recorded.
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    void statisticsSitUnderTheirHeadingInTheirRow_data()
    {
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("row");
        // One row for each non-empty statistics field of both cards, paired by index with its
        // column heading and its row label.
        const std::pair<const char *, const QVector<CardFixture::StatisticsColumn> *> cards[] = {
            {"secbase", &CardFixture::hitterStatistics()}, {"starters", &CardFixture::pitcherStatistics()}};
        for (const auto &[cardName, columns] : cards)
            for (const CardFixture::StatisticsColumn &column : *columns)
                for (int row = 0; row < column.fields.size(); ++row)
                    if (!column.fields[row].isEmpty())
                        QTest::addRow("%s %s", cardName, qPrintable(column.fields[row]))
                            << cardName << (QString(cardName) == "secbase" ? "SS" : "SP") << column.fields[row]
                            << column.heading << CardFixture::statisticsRowLabels().at(row);
    }

    void statisticsSitUnderTheirHeadingInTheirRow()
    {
        QFETCH(QString, cardName);
        QFETCH(QString, code);
        QFETCH(QString, field);
        QFETCH(QString, heading);
        QFETCH(QString, row);
        PlayerCard *c = card(cardName);
        open(c, code);
        // valueOf texts differ from field to field, so exactly one data label must show this
        // field.
        const QList<TDBText *> cells = showing(c, valueOf(field));
        QCOMPARE(cells.size(), 1);
        const QRect cell = cells.first()->geometry();
        QLabel *column = caption(c, heading);
        QLabel *line = caption(c, row);
        QVERIFY(column && line);
        // A cell matches its heading in left edge and width, and its row label in top edge and
        // height.
        QCOMPARE(cell.left(), column->x());
        QCOMPARE(cell.width(), column->width());
        QCOMPARE(cell.top(), line->y());
        QCOMPARE(cell.height(), line->height());
    }

    void theDiagramIsOnTheHitterCardOnly()
    {
        PlayerCard *hitters = card("secbase");
        open(hitters, "SS");
        // Each diagram value must lie inside the diagram picture Image1.
        const QRect field = hitters->Image1->geometry();
        for (const QString &box : CardFixture::diagramFields()) {
            const QList<TDBText *> cells = showing(hitters, valueOf(box));
            QCOMPARE(cells.size(), 1);
            QVERIFY2(field.contains(cells.first()->geometry()), qPrintable(box));
        }
        QVERIFY(caption(hitters, "Games by Position") && caption(hitters, "DH:"));

        PlayerCard *pitchers = card("starters");
        open(pitchers, "SP");
        // The pitcher card keeps every data label clear of its Image1.
        for (TDBText *label : pitchers->findChildren<TDBText *>())
            QVERIFY2(!pitchers->Image1->geometry().intersects(label->geometry()), qPrintable(label->objectName()));
        QVERIFY(caption(pitchers, "Games by Position"));
        QVERIFY(!caption(pitchers, "DH:"));
    }

    void theLongestValuesFitTheirBoxes()
    {
        // A 15-letter last name, a 12-letter first name, a 12-letter club.
        install->query("BTRMAST.DB", "UPDATE BTRMAST SET LST_NM_97 = 'WOJCIECHOWSKIJR', FRST_NM_97 = 'BARTHOLOMEWJ', "
                                     "TEAM_97 = 'Diamondbacks' WHERE LST_NM_97 = 'LONGNAMEPLAY'");
        PlayerCard *c = card("secbase");
        open(c, "SS");
        QVERIFY(QTest::qWaitForWindowActive(c));
        // The search text is set directly, and the search runs through the button.
        c->Edit1->setText("WOJ");
        c->Button1->click();
        QCOMPARE(player(c), QString("WOJCIECHOWSKIJR BARTHOLOMEWJ"));
        for (const char *field : {"LST_NM_97", "FRST_NM_97", "TEAM_97"}) {
            auto *box = c->findChild<TDBText *>(field);
            // Inside the outline that statistics cells draw round themselves.
            QVERIFY2(textClearOfEdges(box, box->rect().adjusted(1, 1, -1, -1)), field);
        }
    }

    void theWriteUpAndPositionShow()
    {
        PlayerCard *c = card("starters");
        open(c, "RP");
        QCOMPARE(c->DBMemo1->toPlainText(), QString("Abe ADLER looks set for a full season."));
        QCOMPARE(c->DBEdit1->text(), QString("RP"));
        // The position box is read-only, so a typed X leaves "RP".
        QVERIFY(c->DBEdit1->isReadOnly());
        QTest::keyClicks(c->DBEdit1, "X");
        QCOMPARE(c->DBEdit1->text(), QString("RP"));
        // Edit2 shows the fixed text "Position", not a field value.
        QCOMPARE(static_cast<Tstarters *>(c)->Edit2->text(), QString("Position"));
    }

    // The whole road from the main menu's buttons.
    void theMainMenuOpensTheCards()
    {
        app.destroyForms();
        createScreens(std::make_unique<TMMenu>());
        // Clicks the named button on a screen and returns the form that is active after it.
        const auto click = [this](TForm *screen, const char *member) {
            QTest::mouseClick(screen->findChild<QPushButton *>(member), Qt::LeftButton);
            return app.activeForm();
        };
        // Each road is a menu button, the card it must show, the code used as the caption, and the
        // first player and team shown.
        const struct {
            const char *button;
            const char *screen;
            const char *code;
            const char *player;
            const char *team;
        } roads[] = {
            {"Button1", "secbase", "SS", "ADAMS Bob", "Red Sox"},
            {"Button10", "starters", "SP", "ABBOTT Al", "Cubs"},
            {"Button11", "starters", "RP", "ADLER Abe", "Mets"},
            {"Button4", "secbase", "1B", "CARTER Gus", "Cubs"},
        };
        for (const auto &road : roads) {
            auto *shown = static_cast<PlayerCard *>(click(menu, road.button));
            QCOMPARE(shown->objectName(), QString(road.screen));
            QCOMPARE(shown->windowTitle(), QString(road.code));
            QCOMPARE(player(shown), QString(road.player));
            QCOMPARE(banner(shown), bannerColor(road.team));
            QCOMPARE(click(shown, "Button2"), menu);
            QVERIFY(!shown->isVisible());
        }
        // The last road leaves "1B" in Selection, which closing the card does not clear.
        QCOMPARE(Selection::positionCode(), QString("1B"));
        QCOMPARE(recorder->messages, QStringList());
    }

    // The cards on the fixture, and on the demo data for every position
    // where the build made it.
    void screenshots()
    {
        SKIP_UNLESS_SCREENSHOTS();
        // Writes the pictures into the install folder before the screens are rebuilt to use them.
        Pictures::writePictures(install->path());
        app.destroyForms();
        createScreens(std::make_unique<TForm>("MMenu", "Quillomet"));
        open(card("secbase"), "SS");
        takeScreenshots(card("secbase"), "cards-secbase-fixture");
        open(card("starters"), "SP");
        takeScreenshots(card("starters"), "cards-starters-fixture");
        QCOMPARE(recorder->messages, QStringList());

        const QString share = qEnvironmentVariable("QUILLOMET_TEST_SHARE");
        // Skipped when the variable is unset or its folder holds no hitter table.
        if (share.isEmpty() || !QFile::exists(share + "/Baseball/BTRMAST.DB"))
            QSKIP("no demo data in this build");
        app.destroyForms();
        // Points the install folder and the tables' alias at the share, so the rebuilt cards open
        // its data.
        InstallFolder::setPath(share);
        Database::setAliasPath(UserTables::alias, InstallFolder::path() + "Baseball");
        createScreens(std::make_unique<TForm>("MMenu", "Quillomet"));
        const std::pair<const char *, QStringList> cards[] = {{"secbase", {"C", "1B", "2B", "3B", "SS", "OF", "DH"}},
                                                             {"starters", {"SP", "RP"}}};
        for (const auto &[name, codes] : cards) {
            PlayerCard *c = card(name);
            for (const QString &code : codes) {
                open(c, code);
                // Every demo position must have at least one player.
                QVERIFY2(!table(c)->IsEmpty(), qPrintable(code));
                takeScreenshots(c, QString("cards-%1-demo-%2").arg(name, code));
            }
            c->Close();
        }
        QCOMPARE(recorder->messages, QStringList());
    }
};

QTEST_MAIN(PlayerCardTest)
#include "PlayerCardTest.moc"

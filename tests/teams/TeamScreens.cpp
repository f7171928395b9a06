/*
 * Shared fixture for the team screen tests. teamButtonKeys is built once, turning each button's
 * club nickname into its team key. init gives every test a fresh install and message recorder, and
 * cleanup tears them down after the forms. A test calls startSession, which writes the team table,
 * creates the screens and shows the main form in that order. The lookups then find the breakdown
 * and team menu by screen name.
 */
#include "TeamScreens.h"

#include "TeamSession.h"

#include "shell/Screens.h"
#include "shell/Selection.h"
#include "platform/controls/TDBEdit.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/teams/TForm2.h"
#include "screens/teams/TTeammenu.h"
#include "schema/Teams.h"

#include <QPushButton>
#include <QTest>

// Built once at load; every nickname must be known to teamByNickname, whose result is dereferenced
// without a check.
const QList<TeamButtonKey> teamButtonKeys = [] {
    // Listed in the order the menu sets the buttons out, not by button number.
    const std::pair<const char *, const char *> clubs[] = {
        {"Button1", "Orioles"},    {"Button2", "Red Sox"},    {"Button3", "Yankees"},   {"Button4", "Devil Rays"},
        {"Button5", "Blue Jays"},  {"Button10", "White Sox"}, {"Button9", "Indians"},   {"Button8", "Tigers"},
        {"Button7", "Royals"},     {"Button6", "Twins"},      {"Button13", "Angels"},   {"Button12", "A's"},
        {"Button11", "Mariners"},  {"Button15", "Rangers"},   {"Button14", "Braves"},   {"Button19", "Marlins"},
        {"Button18", "Expos"},     {"Button17", "Mets"},      {"Button16", "Phillies"}, {"Button20", "Cubs"},
        {"Button21", "Reds"},      {"Button22", "Astros"},    {"Button23", "Brewers"},  {"Button24", "Pirates"},
        {"Button25", "Cardinals"}, {"Button26", "Diamondbacks"}, {"Button27", "Rockies"}, {"Button28", "Dodgers"},
        {"Button29", "Padres"},    {"Button30", "Giants"},
    };
    QList<TeamButtonKey> keys;
    for (const auto &[button, nickname] : clubs)
        keys.append({button, teamByNickname(nickname)->key});
    return keys;
}();

void TeamScreens::initTestCase() { Look::installFonts(); }

void TeamScreens::init()
{
    m_install = std::make_unique<TestInstall>();
    m_messages = std::make_unique<MessageRecorder>();
}

void TeamScreens::cleanup()
{
    // Forms go first, while the install folder holding their table still exists.
    Application::instance().destroyForms();
    Selection::reset();
    m_messages.reset();
    m_install.reset();
}

QList<QVariantList> TeamScreens::everyTeam()
{
    QList<QVariantList> records;
    int rank = 0;
    for (const TeamButtonKey &team : teamButtonKeys)
        records << TeamSession::record(team.key, team.key, rank++ % 5 + 1);
    return records;
}

void TeamScreens::createTeamTable(const QList<QVariantList> &records, const QStringList &extraSql)
{
    m_install->createTable(TeamSession::tableFile, TeamSession::columns(), records,
                           TeamSession::writeLog() + extraSql);
    // Writing the records fired the insert trigger; clearing the log makes later write counts
    // start at zero.
    m_install->query(TeamSession::tableFile, "DELETE FROM writes");
}

void TeamScreens::startSession(const QList<QVariantList> &records, const QStringList &extraSql)
{
    createTeamTable(records, extraSql);
    TeamSession::createScreens();
    Application::instance().show(Application::instance().mainForm());
    // A failed QVERIFY here returns from this helper only; the calling test goes on.
    QVERIFY(QTest::qWaitForWindowActive(Application::instance().mainForm()));
}

// Both lookups cast without checking, so the screens must have been created by startSession.
TForm2 *TeamScreens::breakdown() const { return static_cast<TForm2 *>(Screens::find("Form2")); }

TTeammenu *TeamScreens::teamMenu() const { return static_cast<TTeammenu *>(Screens::find("Teammenu")); }

TDBEdit *TeamScreens::box(const QString &name) const { return breakdown()->findChild<TDBEdit *>(name); }

void TeamScreens::pickTeam(const char *button)
{
    // Shown only when hidden, so a menu left open behind the breakdown is reused.
    if (!teamMenu()->isVisible())
        Screens::show("Teammenu");
    QVERIFY(QTest::qWaitForWindowActive(teamMenu()));
    QTest::mouseClick(teamMenu()->findChild<QPushButton *>(button), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(breakdown()));
}

void TeamScreens::clickTeamMenu()
{
    // Button1 on the breakdown brings the team menu back.
    QTest::mouseClick(breakdown()->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(teamMenu()));
}

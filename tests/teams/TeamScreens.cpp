#include "TeamScreens.h"

#include "TeamSession.h"

#include "shell/Screens.h"
#include "shell/Selection.h"
#include "platform/controls/TDBEdit.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/teams/TForm2.h"
#include "screens/teams/TTeammenu.h"

#include <QPushButton>
#include <QTest>

const QList<TeamButtonKey> teamButtonKeys = {
    {"Button1", "BALTIMORE"},    {"Button2", "BOSTON"},        {"Button3", "NEW YORK(A)"},
    {"Button4", "TAMPA BAY"},    {"Button5", "TORONTO"},       {"Button10", "CHICAGO(A)"},
    {"Button9", "CLEVELAND"},    {"Button8", "DETROIT"},       {"Button7", "KANSAS CITY"},
    {"Button6", "MINNESOTA"},    {"Button13", "ANAHEIM"},      {"Button12", "OAKLAND"},
    {"Button11", "SEATTLE"},     {"Button15", "TEXAS"},        {"Button14", "ATLANTA"},
    {"Button19", "FLORIDA"},     {"Button18", "MONTREAL"},     {"Button17", "NEW YORK(N)"},
    {"Button16", "PHILADELPHIA"}, {"Button20", "CHICAGO(N)"},  {"Button21", "CINCINNATI"},
    {"Button22", "HOUSTON"},     {"Button23", "MILWAUKEE"},    {"Button24", "PITTSBURGH"},
    {"Button25", "SAINT LOUIS"}, {"Button26", "ARIZONA"},      {"Button27", "COLORADO"},
    {"Button28", "LOS ANGELES"}, {"Button29", "SAN DIEGO"},    {"Button30", "SAN FRANCISCO"},
};

void TeamScreens::initTestCase() { Look::installFontSubstitutions(); }

void TeamScreens::init()
{
    m_install = std::make_unique<TestInstall>();
    m_messages = std::make_unique<MessageRecorder>();
}

void TeamScreens::cleanup()
{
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
    m_install->query(TeamSession::tableFile, "DELETE FROM writes");
}

void TeamScreens::startSession(const QList<QVariantList> &records, const QStringList &extraSql)
{
    createTeamTable(records, extraSql);
    TeamSession::createScreens();
    Application::instance().show(Application::instance().mainForm());
    QVERIFY(QTest::qWaitForWindowActive(Application::instance().mainForm()));
}

TForm2 *TeamScreens::breakdown() const { return static_cast<TForm2 *>(Screens::find("Form2")); }

TTeammenu *TeamScreens::teamMenu() const { return static_cast<TTeammenu *>(Screens::find("Teammenu")); }

TDBEdit *TeamScreens::box(const QString &name) const { return breakdown()->findChild<TDBEdit *>(name); }

void TeamScreens::pickTeam(const char *button)
{
    if (!teamMenu()->isVisible())
        Screens::show("Teammenu");
    QVERIFY(QTest::qWaitForWindowActive(teamMenu()));
    QTest::mouseClick(teamMenu()->findChild<QPushButton *>(button), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(breakdown()));
}

void TeamScreens::clickTeamMenu()
{
    QTest::mouseClick(breakdown()->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(teamMenu()));
}

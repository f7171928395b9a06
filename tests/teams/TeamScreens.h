#pragma once

#include "TestSupport.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <memory>

class TDBEdit;
class TForm2;
class TTeammenu;

// The thirty team buttons of the team menu and the team keys they write,
// the clubs' own keys.
struct TeamButtonKey {
    const char *button;
    QString key;
};
extern const QList<TeamButtonKey> teamButtonKeys;

// The base of the team screen tests: the main menu, the team breakdown and
// the team menu over a team table in a throw-away install folder, driven
// through their real widgets, with every failure message recorded.
class TeamScreens : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // A record for every team of the team menu, tagged with its key.
    static QList<QVariantList> everyTeam();

    // The team table, with a log of its writes that starts empty.
    void createTeamTable(const QList<QVariantList> &records, const QStringList &extraSql = {});
    // The table, the screens, and the main menu shown.
    void startSession(const QList<QVariantList> &records, const QStringList &extraSql = {});
    TForm2 *breakdown() const;
    TTeammenu *teamMenu() const;
    TDBEdit *box(const QString &name) const;
    // A team button of the team menu, shown first where it is hidden.
    void pickTeam(const char *button);
    // "Team Menu" on the breakdown.
    void clickTeamMenu();

    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<MessageRecorder> m_messages;
};

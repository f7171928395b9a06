/*
 * Builds and checks the teams of a draft and its first-round order. standard gives numbered names
 * and the order 0, 1, 2, ..., and nameTeams can then replace the names from a comma list. problems
 * gathers every reason the setup cannot be used. teamOf and unknownTeam turn what a person typed,
 * a name or a number from 1, into a team place or a message. teamOf tries numbers before names, so
 * problems refuses any name that reads as a number.
 */
#include "draft/DraftSetup.h"

#include <QSet>

#include <algorithm>

QString draftKindName(DraftKind kind) { return kind == DraftKind::Snake ? "snake" : "auction"; }

DraftSetup DraftSetup::standard(const LeagueSettings &league, DraftKind kind)
{
    // Names and order start empty and the loop fills them together: with 3 teams, teams is Team 1
    // to Team 3 and order is 0, 1, 2.
    DraftSetup setup{league, kind, {}, {}};
    for (int team = 0; team < league.teams; ++team) {
        setup.teams << QStringLiteral("Team %1").arg(team + 1);
        setup.order << team;
    }
    return setup;
}

QString DraftSetup::nameTeams(const QString &names)
{
    QStringList given;
    // Qt keeps empty parts, so "A,,B" gives three names with one of them empty; problems reports
    // that name later.
    for (const QString &name : names.split(','))
        given << name.trimmed();
    // On a wrong count nothing is changed, and the old names stay.
    if (given.size() != league.teams)
        return QStringLiteral("%1 team names given for %2 teams").arg(given.size()).arg(league.teams);
    teams = given;
    return {};
}

QStringList DraftSetup::problems() const
{
    QStringList found = league.problems();
    if (teams.size() != league.teams)
        found << QStringLiteral("%1 team names for %2 teams").arg(teams.size()).arg(league.teams);
    QSet<QString> seen;
    for (const QString &name : teams) {
        bool isNumber = false;
        name.toInt(&isNumber);
        // The checks exclude each other, so each name gets at most one line; a name such as "12"
        // is refused because teamOf would read it as a place.
        if (name.isEmpty())
            found << QStringLiteral("a team has no name");
        else if (isNumber)
            found << QStringLiteral("team name '%1': a number would be read as a team's place").arg(name);
        else if (name.size() > 40)
            found << QStringLiteral("team name '%1': longer than 40 characters").arg(name);
        else if (seen.contains(name.toCaseFolded()))
            found << QStringLiteral("team name '%1' is given twice").arg(name);
        // Inserted even when the name was refused, so "aces" after "Aces" is reported as given
        // twice.
        seen.insert(name.toCaseFolded());
    }
    // Sorting a copy reduces the check to a comparison with 0, 1, 2, ...: the order 2, 0, 1
    // passes, and 0, 0, 2 fails at place 1.
    QVector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < sorted.size(); ++i)
        if (sorted[i] != i) {
            found << QStringLiteral("the draft order does not name every team once");
            break;
        }
    // A short order that is otherwise right, such as 0, 1 for 3 teams, passes the loop above and
    // is caught only here.
    if (sorted.size() != teams.size())
        found << QStringLiteral("the draft order has %1 turns for %2 teams").arg(sorted.size()).arg(teams.size());
    return found;
}

int DraftSetup::teamOf(const QString &nameOrNumber) const
{
    const QString text = nameOrNumber.trimmed();
    bool isNumber = false;
    // A number counts from 1, so "1" gives place 0; "0", or any number past the last team, gives
    // -1 without trying the names.
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= teams.size() ? number - 1 : -1;
    for (int team = 0; team < teams.size(); ++team)
        if (teams[team].compare(text, Qt::CaseInsensitive) == 0)
            return team;
    return -1;
}

QString DraftSetup::unknownTeam(const QString &nameOrNumber) const
{
    // The two strings fill %1 and %2 in one pass, and the count then fills %3.
    return QStringLiteral("no team '%1': the teams are %2 (or their numbers 1 to %3)")
        .arg(nameOrNumber, teams.join(QStringLiteral(", ")))
        .arg(teams.size());
}

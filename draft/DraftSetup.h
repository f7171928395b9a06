#pragma once

#include "draft/LeagueSettings.h"

#include <QString>
#include <QStringList>
#include <QVector>

// How the league hands out its players: an auction, where any team bids on
// any player, or a snake draft, where the teams take turns in an order that
// turns round every round.
enum class DraftKind { Auction, Snake };
QString draftKindName(DraftKind kind);   // "auction", "snake"

// What a draft is before any pick: the league, its teams by name and, for a
// snake draft, the order of the first round.
struct DraftSetup {
    LeagueSettings league;
    DraftKind kind = DraftKind::Auction;
    QStringList teams;    // one name a team, league.teams of them
    QVector<int> order;   // the first round's turns, as team places from 0

    // "Team 1", "Team 2", ... in their own order.
    static DraftSetup standard(const LeagueSettings &league, DraftKind kind);
    // Names the teams from a comma-separated list ("Aces, Bats, ..."); the
    // reason when the list does not name every team once.
    QString nameTeams(const QString &names);

    // What makes the setup unusable, one line each; empty when it can be used.
    QStringList problems() const;

    // The team of a name (ignoring letter case) or of its number from 1; -1
    // when none.
    int teamOf(const QString &nameOrNumber) const;
    // "no team 'X': the teams are A, B, ... (or their numbers 1 to 12)".
    QString unknownTeam(const QString &nameOrNumber) const;

    bool isAuction() const { return kind == DraftKind::Auction; }
};

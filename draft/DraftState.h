#pragma once

#include "draft/DraftSetup.h"
#include "draft/LeagueValues.h"
#include "draft/Pick.h"
#include "draft/RosterPlacement.h"
#include "draft/Standings.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// Where a draft stands after its picks: each team's money, slots and
// projected line, who is taken, the inflation of the prices and the
// standings. Kept up to date pick by pick, so that a pick costs what it
// changes (one team, one player) and not a pass over the pool.
class DraftState {
public:
    struct Team {
        QVector<int> picks;          // places in picks(), in the order taken
        RosterPlacement placement;   // the slot of each of its picks
        Cents spent = 0;
        ProjectedLine line;
    };

    DraftState(const DraftSetup &setup, const LeagueValues &values);

    const DraftSetup &setup() const { return m_setup; }
    const LeagueValues &values() const { return m_values; }

    // Why the pick cannot be made; empty when it can. player: his place in
    // the pool, or -1 for a player the tables no longer hold.
    QString refusal(const Pick &pick, int player) const;
    // Adds a pick that was checked (or read back from the draft's file).
    void add(const Pick &pick, int player);
    void removeLast();

    const QVector<Pick> &picks() const { return m_picks; }
    int playerOfPick(int pick) const { return m_pickPlayer[pick]; }
    // The pick that took the pool's player; -1 while he is available.
    int pickOf(int player) const { return m_pickOfPlayer[player]; }
    bool isTaken(int player) const { return m_pickOfPlayer[player] >= 0; }
    bool draftStarted() const { return m_draftPicks > 0; }
    bool isComplete() const { return m_openTotal == 0; }

    const Team &team(int team) const { return m_teams[team]; }
    Cents budgetLeft(int team) const { return m_setup.league.budget - m_teams[team].spent; }
    int openSlots(int team) const { return m_teams[team].placement.openSlots(); }
    // The most the team can bid and still pay the minimum for every other
    // open slot; none when its roster is full.
    std::optional<Cents> maxBid(int team) const;

    // All budgets left, less the minimum for every open slot: what the teams
    // can still spend above the minimum.
    Cents moneyLeft() const;
    // What the players still available are worth above the minimum.
    Cents valueLeft() const { return m_valueLeft; }
    // How much more (or less) than his value a player should cost today; 1
    // when nothing worth more than the minimum is left.
    double inflation() const;
    // The minimum plus his value above it times the inflation; his value as
    // it is when that is the minimum or less.
    Cents priceToday(int player) const;
    // The pool's dollars above the minimum at each position (a player counts
    // at each position he plays): still available, and before any pick.
    Cents dollarsLeftAt(Position position) const { return m_dollarsLeft[positionIndex(position)]; }
    Cents dollarsAtStartAt(Position position) const { return m_dollarsAtStart[positionIndex(position)]; }

    const Standings &standings() const { return m_standings; }

    // Snake drafts: the team whose turn it is (a team with a full roster is
    // passed over); -1 when every roster is full.
    int teamOnTheClock() const;
    // The turn of a pick made in turn, from 0 (round = turn / teams); -1 for a keeper.
    int turnOfPick(int pick) const { return m_pickTurn[pick]; }
    int nextTurn() const;

private:
    int teamOfTurn(int turn) const;
    Cents aboveMinimum(int player) const;
    void count(int player, int sign);
    void placeTeam(int team);
    void rank();

    DraftSetup m_setup;
    const LeagueValues &m_values;
    QVector<Team> m_teams;
    QVector<Pick> m_picks;
    QVector<int> m_pickPlayer;
    QVector<int> m_pickTurn;
    QVector<int> m_pickOfPlayer;
    int m_draftPicks = 0;
    int m_openTotal = 0;
    Cents m_valueLeft = 0;
    std::array<Cents, PositionCount> m_dollarsLeft{};
    std::array<Cents, PositionCount> m_dollarsAtStart{};
    Standings m_standings;
};

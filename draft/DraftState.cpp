/*
 * Keeps a draft's running totals while picks are added and undone. Each pick changes only its own
 * team's placement, spending and projected line, and the taken player's share of the value sums;
 * the standings are then ranked again. Picks sit in parallel vectors indexed by their place
 * (m_picks, m_pickPlayer, m_pickTurn), and m_pickOfPlayer maps each pool player back to his pick.
 * refusal is asked before add, and removeLast undoes only the latest pick, which keeps the vectors
 * in step. Auction prices scale by the money left over the value left; snake turns follow the
 * first-round order, reversed in every other round.
 */
#include "draft/DraftState.h"

#include <cmath>

namespace {

// The eligibility of the team's picks in the order taken, which is the input RosterPlacement::of
// needs to place them all again.
QVector<PositionSet> eligibleOf(const DraftState::Team &team, const QVector<Pick> &picks)
{
    QVector<PositionSet> eligible;
    for (int pick : team.picks)
        eligible << picks[pick].eligible;
    return eligible;
}

// A count is shown only above one: one open C and two open OF give "C" and "2 OF", joined in the
// order of allPositions.
QString openSlotText(const RosterPlacement &placement)
{
    QStringList open;
    for (Position position : allPositions)
        if (const int count = placement.open[positionIndex(position)])
            open << (count > 1 ? QStringLiteral("%1 %2").arg(count).arg(positionCode(position))
                               : positionCode(position));
    return open.join(QStringLiteral(", "));
}

}

DraftState::DraftState(const DraftSetup &setup, const LeagueValues &values)
    : m_setup(setup), m_values(values), m_teams(setup.league.teams)
{
    // Every pool player starts available (-1) and adds his value to the sums, so the starting
    // totals cover the whole pool.
    m_pickOfPlayer.fill(-1, values.players.size());
    for (Team &team : m_teams) {
        // A team with no picks is placed from an empty list; its open slots are the whole
        // roster's, and they are summed into m_openTotal.
        team.placement = *RosterPlacement::of({}, setup.league.roster);
        m_openTotal += team.placement.openSlots();
    }
    for (int player = 0; player < values.players.size(); ++player)
        count(player, +1);
    // A copy taken before any pick, for dollarsAtStartAt.
    m_dollarsAtStart = m_dollarsLeft;
    rank();
}

Cents DraftState::aboveMinimum(int player) const
{
    // A player worth the minimum or less counts 0: with a 1.00 minimum, a 5.00 player counts 4.00
    // and a 0.50 player counts nothing.
    const Cents above = m_values.valuation.values[player].dollars - m_setup.league.minimumBid;
    return above > 0 ? above : 0;
}

// Adds (or takes away) an available player's value from the sums.
void DraftState::count(int player, int sign)
{
    // The sign is +1 when the player becomes available and -1 when he is taken. He is added at
    // every position he plays, so the sums by position can together exceed m_valueLeft.
    const Cents above = aboveMinimum(player);
    m_valueLeft += sign * above;
    for (Position position : allPositions)
        if (m_values.players[player].eligible.contains(position))
            m_dollarsLeft[positionIndex(position)] += sign * above;
}

void DraftState::placeTeam(int team)
{
    Team &t = m_teams[team];
    // The placement is rebuilt from all the team's picks, because a new pick may move earlier ones
    // to other slots; only the change in open slots goes into m_openTotal.
    const int openBefore = t.placement.openSlots();
    // A team's picks were placed when each was checked, so they always fit.
    t.placement = *RosterPlacement::of(eligibleOf(t, m_picks), m_setup.league.roster);
    m_openTotal += t.placement.openSlots() - openBefore;
}

QString DraftState::refusal(const Pick &pick, int player) const
{
    // This check comes first because every later check indexes the teams by pick.team.
    if (pick.team < 0 || pick.team >= m_teams.size())
        return QStringLiteral("there is no team %1; the teams are numbered 1 to %2")
            .arg(pick.team + 1)
            .arg(m_teams.size());
    const QString &teamName = m_setup.teams[pick.team];
    // A player of -1 has no entry in m_pickOfPlayer, so the taken check is skipped for him.
    if (player >= 0 && isTaken(player)) {
        const Pick &earlier = m_picks[pickOf(player)];
        return QStringLiteral("%1 is already taken, by %2").arg(pick.playerName(), m_setup.teams[earlier.team]);
    }
    if (pick.keeper && draftStarted())
        return QStringLiteral("keepers are entered before the draft's first pick; undo the picks to add one");
    if (openSlots(pick.team) == 0)
        return QStringLiteral("%1's roster is full").arg(teamName);
    // A trial placement with the new pick appended, because open slots alone are not enough: one
    // open P slot cannot take a hitter.
    if (!RosterPlacement::of(eligibleOf(m_teams[pick.team], m_picks) << pick.eligible, m_setup.league.roster))
        return QStringLiteral("%1 has no open slot that %2 (%3) can fill; its open slots: %4")
            .arg(teamName, pick.playerName(), pick.eligible.text(), openSlotText(m_teams[pick.team].placement));
    // Snake picks have no price, so the money checks apply only to auctions.
    if (!m_setup.isAuction()) {
        const int onTheClock = teamOnTheClock();
        // Keepers go to any team out of turn. The round and pick are shown from 1: turn 13 in a
        // 12-team league is round 2, pick 2.
        if (!pick.keeper && pick.team != onTheClock)
            return QStringLiteral("it is %1's turn (round %2, pick %3), not %4's")
                .arg(m_setup.teams[onTheClock])
                .arg(nextTurn() / m_teams.size() + 1)
                .arg(nextTurn() % m_teams.size() + 1)
                .arg(teamName);
        return {};
    }
    const Cents minimum = m_setup.league.minimumBid;
    if (pick.price < minimum)
        return QStringLiteral("%1 is less than the minimum bid, %2").arg(dollarText(pick.price), dollarText(minimum));
    // The optional always holds a value here, because openSlots was checked above to be nonzero.
    if (pick.price > *maxBid(pick.team))
        return QStringLiteral("%1 is more than %2 can bid: at most %3 (%4 left for %5 open slots)")
            .arg(dollarText(pick.price), teamName, dollarText(*maxBid(pick.team)), dollarText(budgetLeft(pick.team)))
            .arg(openSlots(pick.team));
    return {};
}

void DraftState::add(const Pick &pick, int player)
{
    const int index = int(m_picks.size());
    // The turn is read before the pick is appended, because nextTurn starts from the latest pick
    // made in turn; keepers get -1 and use no turn.
    m_pickTurn << (pick.keeper ? -1 : nextTurn());
    m_picks << pick;
    m_pickPlayer << player;
    m_draftPicks += pick.keeper ? 0 : 1;
    Team &team = m_teams[pick.team];
    team.picks << index;
    team.spent += pick.price;
    // A player of -1 has no pool entry, so he changes no sums and no line, but he still fills a
    // slot and costs money.
    if (player >= 0) {
        m_pickOfPlayer[player] = index;
        count(player, -1);
        team.line += m_values.players[player].projection;
    }
    placeTeam(pick.team);
    rank();
}

void DraftState::removeLast()
{
    const int index = int(m_picks.size()) - 1;
    const Pick pick = m_picks.takeLast();
    const int player = m_pickPlayer.takeLast();
    m_pickTurn.removeLast();
    m_draftPicks -= pick.keeper ? 0 : 1;
    Team &team = m_teams[pick.team];
    // The last pick's index is always at the end of its team's list.
    team.picks.removeAll(index);
    team.spent -= pick.price;
    if (player >= 0) {
        m_pickOfPlayer[player] = -1;
        count(player, +1);
        // Summed again rather than subtracted, so that no rounding is left behind.
        team.line = {};
        for (int p : team.picks)
            if (m_pickPlayer[p] >= 0)
                team.line += m_values.players[m_pickPlayer[p]].projection;
    }
    placeTeam(pick.team);
    rank();
}

void DraftState::rank()
{
    QVector<ProjectedLine> lines;
    for (const Team &team : m_teams)
        lines << team.line;
    m_standings = Standings::of(lines, m_setup.league.categories);
}

std::optional<Cents> DraftState::maxBid(int team) const
{
    const int open = openSlots(team);
    if (open == 0)
        return std::nullopt;
    // Keeps back the minimum for every other open slot: with 100.00 left, a 1.00 minimum and 4
    // open slots, the most is 97.00.
    return budgetLeft(team) - m_setup.league.minimumBid * (open - 1);
}

Cents DraftState::moneyLeft() const
{
    Cents budgets = 0;
    for (int team = 0; team < m_teams.size(); ++team)
        budgets += budgetLeft(team);
    // m_openTotal counts the open slots of all teams together.
    return budgets - m_setup.league.minimumBid * m_openTotal;
}

// When no value above the minimum is left, the result 1 keeps each price at its value and avoids
// dividing by zero.
double DraftState::inflation() const { return m_valueLeft > 0 ? double(moneyLeft()) / double(m_valueLeft) : 1.0; }

Cents DraftState::priceToday(int player) const
{
    const Cents dollars = m_values.valuation.values[player].dollars;
    const Cents above = aboveMinimum(player);
    if (above == 0)
        return dollars;
    // With a 1.00 minimum, a value of 21.00 and inflation of 1.1: 100 + round(2000 × 1.1) = 2300
    // cents, so 23.00.
    return m_setup.league.minimumBid + Cents(std::llround(double(above) * inflation()));
}

int DraftState::teamOfTurn(int turn) const
{
    const int teams = int(m_teams.size());
    const int place = turn % teams;
    // Even rounds follow the order and odd rounds run it backwards: with 4 teams, turn 5 is round
    // 1, place 1, so the team is order[2].
    return m_setup.order[(turn / teams) % 2 == 0 ? place : teams - 1 - place];
}

int DraftState::nextTurn() const
{
    // -1 when every roster is full; otherwise the loop below stops at a team with an open slot.
    if (m_openTotal == 0)
        return -1;
    int turn = 0;
    // Starts just after the latest pick made in turn, passing over keepers; with no such pick it
    // starts at turn 0.
    for (int pick = int(m_picks.size()) - 1; pick >= 0; --pick)
        if (m_pickTurn[pick] >= 0) {
            turn = m_pickTurn[pick] + 1;
            break;
        }
    while (openSlots(teamOfTurn(turn)) == 0)
        ++turn;
    return turn;
}

int DraftState::teamOnTheClock() const
{
    const int turn = nextTurn();
    return turn < 0 ? -1 : teamOfTurn(turn);
}

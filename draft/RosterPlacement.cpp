/*
 * Places a team's players in its roster's slots in two passes. SlotFilling first applies the
 * valuation's own rule to a one-team league. Rearrangement then takes each player that pass left
 * without a slot and searches for an augmenting path through the filled slots. It changes the
 * placement and the placed flags of of() through references, moving players as it goes.
 */
#include "draft/RosterPlacement.h"

#include "draft/Player.h"
#include "draft/SlotFilling.h"

#include <numeric>

namespace {

// Moves players along a chain of slots until one opens for the player
// (an augmenting path, as in bipartite matching): tries each of his
// positions, and at a full one, whether someone there can move on.
class Rearrangement {
public:
    Rearrangement(const QVector<PositionSet> &players, RosterPlacement &placement, QVector<bool> &placed)
        : m_players(players), m_placement(placement), m_placed(placed)
    {
    }

    bool place(int player)
    {
        // Each position may be tried once per search, which ends the recursion and keeps a chain
        // from revisiting a full position.
        m_tried.fill(false);
        return placeFrom(player);
    }

private:
    bool placeFrom(int player)
    {
        for (Position position : allPositions) {
            const int p = positionIndex(position);
            if (!m_players[player].contains(position) || m_tried[p])
                continue;
            m_tried[p] = true;
            // A free slot ends the chain; only here does an open count drop.
            if (m_placement.open[p] > 0) {
                --m_placement.open[p];
                settle(player, position);
                return true;
            }
            // At a full position, any player already sitting there who can move elsewhere gives up
            // his slot, and open counts stay unchanged.
            for (int other = 0; other < m_players.size(); ++other)
                if (other != player && m_placed[other] && m_placement.slotOf[other] == position && placeFrom(other)) {
                    settle(player, position);
                    return true;
                }
        }
        return false;
    }

    void settle(int player, Position position)
    {
        m_placement.slotOf[player] = position;
        m_placed[player] = true;
    }

    const QVector<PositionSet> &m_players;
    RosterPlacement &m_placement;
    QVector<bool> &m_placed;
    std::array<bool, PositionCount> m_tried{};
};

}

std::optional<RosterPlacement> RosterPlacement::of(const QVector<PositionSet> &players, const RosterSlots &roster)
{
    // The valuation's rule places players best total first: here, first taken first.
    QVector<Player> team(players.size());
    QVector<double> order(players.size());
    for (int i = 0; i < players.size(); ++i) {
        team[i].eligible = players[i];
        // Values 0, -1, -2, … rank the first-taken player highest, so SlotFilling, placing the
        // best first, handles players in taking order.
        order[i] = -i;
    }
    // A one-team league with this roster makes SlotFilling's slot counts those of this team alone.
    LeagueSettings oneTeam;
    oneTeam.teams = 1;
    oneTeam.roster = roster;
    const SlotFilling filling = SlotFilling::fill(team, order, oneTeam);

    RosterPlacement placement;
    placement.slotOf.resize(players.size());
    placement.open = filling.openSlots;
    QVector<bool> placed(players.size());
    for (int i = 0; i < players.size(); ++i)
        if ((placed[i] = filling.slotOf[i].has_value()))
            placement.slotOf[i] = *filling.slotOf[i];
    Rearrangement rearrangement(players, placement, placed);
    for (int i = 0; i < players.size(); ++i)
        if (!placed[i] && !rearrangement.place(i))
            return std::nullopt;
    return placement;
}

// The open slots summed over all positions.
int RosterPlacement::openSlots() const { return std::accumulate(open.begin(), open.end(), 0); }

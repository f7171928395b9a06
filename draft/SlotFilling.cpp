#include "draft/SlotFilling.h"

#include <algorithm>
#include <numeric>

namespace {

// The positions a player is tried at, in two groups, each in the order that breaks ties.
constexpr Position fieldOrder[] = {Position::Catcher,   Position::Shortstop, Position::SecondBase, Position::ThirdBase,
                                   Position::FirstBase, Position::Outfield,  Position::Pitcher};
constexpr Position gatheringOrder[] = {Position::MiddleInfield, Position::CornerInfield, Position::Utility};

class OpenSlots {
public:
    OpenSlots(const LeagueSettings &league)
    {
        for (Position position : allPositions)
            m_capacity[positionIndex(position)] = league.teams * league.roster.at(position);
    }

    // The open position for a player of that eligibility, filled least in
    // the first group that has one.
    template <std::size_t Count>
    std::optional<Position> best(const PositionSet &eligible, const Position (&order)[Count]) const
    {
        std::optional<Position> chosen;
        double chosenShare = 1;
        for (Position position : order) {
            const int i = positionIndex(position);
            if (!eligible.contains(position) || m_filled[i] >= m_capacity[i])
                continue;
            const double share = double(m_filled[i]) / m_capacity[i];
            if (share < chosenShare) {
                chosen = position;
                chosenShare = share;
            }
        }
        return chosen;
    }

    void take(Position position) { ++m_filled[positionIndex(position)]; }
    int open(Position position) const
    {
        return m_capacity[positionIndex(position)] - m_filled[positionIndex(position)];
    }
    bool anyOpen() const
    {
        return std::any_of(allPositions.begin(), allPositions.end(), [this](Position p) { return open(p) > 0; });
    }

private:
    std::array<int, PositionCount> m_capacity{};
    std::array<int, PositionCount> m_filled{};
};

}

SlotFilling SlotFilling::fill(const QVector<Player> &players, const QVector<double> &totals,
                              const LeagueSettings &league)
{
    // Best total first, the earlier player first among equals. The slots are
    // filled long before the pool runs out, so the players are taken from a
    // heap rather than sorted whole.
    QVector<int> heap(players.size());
    std::iota(heap.begin(), heap.end(), 0);
    const auto worse = [&](int a, int b) { return totals[a] != totals[b] ? totals[a] < totals[b] : a > b; };
    std::make_heap(heap.begin(), heap.end(), worse);

    SlotFilling result;
    result.slotOf.resize(players.size());
    result.lastPlaced.fill(-1);
    OpenSlots open(league);
    for (auto end = heap.end(); end != heap.begin() && open.anyOpen(); --end) {
        std::pop_heap(heap.begin(), end, worse);
        const int player = *(end - 1);
        const PositionSet &eligible = players[player].eligible;
        std::optional<Position> slot = open.best(eligible, fieldOrder);
        if (!slot)
            slot = open.best(eligible, gatheringOrder);
        if (!slot)
            continue;
        open.take(*slot);
        result.slotOf[player] = slot;
        result.lastPlaced[positionIndex(*slot)] = player;
    }
    for (Position position : allPositions)
        result.openSlots[positionIndex(position)] = open.open(position);
    return result;
}

bool SlotFilling::isComplete() const
{
    return std::all_of(openSlots.begin(), openSlots.end(), [](int open) { return open == 0; });
}

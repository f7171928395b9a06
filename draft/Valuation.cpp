/*
 * Values a player pool for a league by repeating three steps. score gives z-scores measured
 * against a drafted pool. SlotFilling drafts from the best totals down into the roster slots. The
 * resulting drafted set feeds the next scoring, until it repeats (settled), returns to the set of
 * two rounds before (alternates), or MaxRounds runs out. The first scoring is over every player,
 * and bestOfEachSide's top totals seed the loop. The last filling sets each position's replacement
 * level, from which values above replacement and then dollars per side follow.
 */
#include "draft/Valuation.h"

#include "draft/Dollars.h"
#include "draft/SlotFilling.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

using Drafted = QVector<bool>;

// Every player's z in each of the league's categories and their total, the
// means and deviations taken over the drafted players of his side. One pass
// over the players for their category values, then passes over those
// figures alone: a pool of 120,000 players is scored every round.
void score(const QVector<Player> &players, const Drafted &drafted, const LeagueSettings &league, Valuation &valuation)
{
    // Ratios come from the drafted pool's summed lines and are handed to categoryValue, so ratio
    // categories are measured against that pool.
    ProjectedLine poolTotals;
    for (int i = 0; i < players.size(); ++i)
        if (drafted[i])
            poolTotals += players[i].projection;
    valuation.ratios = PoolRatios::of(poolTotals);

    const QVector<Category> categories = leagueCategories(league.categories);
    const qsizetype count = players.size();
    // One block of count figures per category keeps each category's passes on contiguous memory. A
    // player's figures in the other side's categories stay 0 and are skipped by every pass.
    std::vector<double> figures(categories.size() * count); // category by category
    for (qsizetype i = 0; i < count; ++i) {
        // values persists across rounds, so each total restarts here.
        valuation.values[i].total = 0;
        for (qsizetype c = 0; c < categories.size(); ++c)
            if (isPitchingCategory(categories[c]) == players[i].isPitcher())
                figures[c * count + i] = categoryValue(categories[c], players[i].projection, valuation.ratios);
    }
    for (qsizetype c = 0; c < categories.size(); ++c) {
        const bool pitching = isPitchingCategory(categories[c]);
        const double *figure = figures.data() + c * count;
        double sum = 0, squares = 0;
        int onSide = 0;
        for (qsizetype i = 0; i < count; ++i)
            if (drafted[i] && players[i].isPitcher() == pitching) {
                sum += figure[i];
                ++onSide;
            }
        // This is the population deviation over the drafted players of this side. If no one on the
        // side is drafted, or all figures are equal, it is 0 and every z is 0.
        const double mean = onSide > 0 ? sum / onSide : 0;
        for (qsizetype i = 0; i < count; ++i)
            if (drafted[i] && players[i].isPitcher() == pitching)
                squares += (figure[i] - mean) * (figure[i] - mean);
        const double deviation = onSide > 0 ? std::sqrt(squares / onSide) : 0;
        // Every player of the side gets a z, drafted or not, on the drafted pool's scale, so the
        // undrafted can be compared.
        for (qsizetype i = 0; i < count; ++i) {
            if (players[i].isPitcher() != pitching)
                continue;
            const double z = deviation > 0 ? (figure[i] - mean) / deviation : 0;
            valuation.values[i].z[categoryIndex(categories[c])] = z;
            valuation.values[i].total += z;
        }
    }
}

// The first guess: the best totals of each side over everyone.
Drafted bestOfEachSide(const QVector<Player> &players, const QVector<PlayerValue> &values, const LeagueSettings &league)
{
    Drafted drafted(players.size(), false);
    for (const bool pitchers : {false, true}) {
        QVector<int> side;
        for (int i = 0; i < players.size(); ++i)
            if (players[i].isPitcher() == pitchers)
                side << i;
        // The cap is teams × slots for the side, e.g. 12 × 14 = 168 hitters, or fewer if the side
        // is smaller. Only that many are partially sorted.
        const qsizetype wanted =
                std::min<qsizetype>(side.size(), qsizetype(league.teams) * (pitchers ? league.roster.pitcherSlots()
                                                                                     : league.roster.hitterSlots()));
        std::partial_sort(side.begin(), side.begin() + wanted, side.end(),
                          [&](int a, int b) { return values[a].total > values[b].total; });
        for (qsizetype k = 0; k < wanted; ++k)
            drafted[side[k]] = true;
    }
    return drafted;
}

QString poolText(const LeagueSettings &league)
{
    return league.pool == PlayerPool::Mixed ? QStringLiteral("the pool")
                                            : QStringLiteral("the %1 pool").arg(poolName(league.pool));
}

// What a position asks of the pool: the players who can fill it, and its
// slots (a position's own, or all of a side's).
struct Demand {
    QString players;  // "hitters", "players who can play C"
    QString slotName; // "hitter", "C"
    int eligible = 0;
    int perTeam = 0;
};

// When fewer players are eligible than teams × slots, the message reports the count shortfall.
// Otherwise there were enough players, but the filling placed them at other positions.
[[noreturn]] void poolTooSmall(const LeagueSettings &league, const Demand &demand)
{
    const int wanted = league.teams * demand.perTeam;
    if (demand.eligible < wanted)
        throw PoolTooSmall(QStringLiteral("pool %1: %2 has %3 %4, too few for the %5 %6 slots (%7 teams × %8)")
                                   .arg(poolName(league.pool), poolText(league))
                                   .arg(demand.eligible)
                                   .arg(demand.players)
                                   .arg(wanted)
                                   .arg(demand.slotName)
                                   .arg(league.teams)
                                   .arg(demand.perTeam));
    throw PoolTooSmall(QStringLiteral("pool %1: the %2 slots cannot all be filled: %3 needs its %4 at other positions")
                               .arg(poolName(league.pool), demand.slotName, poolText(league), demand.players));
}

Demand positionDemand(const QVector<Player> &players, const LeagueSettings &league, Position position)
{
    const int eligible = int(std::count_if(players.begin(), players.end(),
                                           [&](const Player &player) { return player.eligible.contains(position); }));
    const QString who = position == Position::Pitcher
                                ? QStringLiteral("pitchers")
                                : QStringLiteral("players who can play %1").arg(positionCode(position));
    return {who, positionCode(position), eligible, league.roster.at(position)};
}

// Three checks run before any scoring: every player can fill some roster slot, there are enough
// hitters for all hitter slots, and each position has enough eligible players.
void checkPoolSize(const QVector<Player> &players, const LeagueSettings &league)
{
    for (const Player &player : players)
        if (!league.roster.hasSlotFor(player.eligible))
            throw Failure(QStringLiteral("%1 %2 (%3) can fill no slot of the roster %4")
                                  .arg(player.key.firstName, player.key.lastName, tableName(player.key.table),
                                       league.roster.text()));
    const int hitters =
            int(std::count_if(players.begin(), players.end(), [](const Player &p) { return !p.isPitcher(); }));
    if (hitters < league.teams * league.roster.hitterSlots())
        poolTooSmall(league, {"hitters", "hitter", hitters, league.roster.hitterSlots()});
    for (Position position : allPositions) {
        const Demand demand = positionDemand(players, league, position);
        if (demand.eligible < league.teams * demand.perTeam)
            poolTooSmall(league, demand);
    }
}

Drafted draftedBy(const SlotFilling &filling)
{
    Drafted drafted(filling.slotOf.size());
    for (qsizetype i = 0; i < drafted.size(); ++i)
        drafted[i] = filling.slotOf[i].has_value();
    return drafted;
}

QVector<double> totalsOf(const QVector<PlayerValue> &values)
{
    QVector<double> totals;
    totals.reserve(values.size());
    for (const PlayerValue &value : values)
        totals << value.total;
    return totals;
}

// Above the lowest replacement level among the positions he may fill.
double aboveReplacement(const Player &player, double total, const Valuation &valuation)
{
    double lowest = INFINITY;
    for (Position position : allPositions) {
        const std::optional<double> &level = valuation.replacementLevel[positionIndex(position)];
        if (level && player.eligible.contains(position))
            lowest = std::min(lowest, *level);
    }
    return total - lowest;
}

// For each side, entries are listed in player order, and the shares come back in that order, so
// index k maps back to side[k].
void setDollars(const QVector<Player> &players, const LeagueSettings &league, Valuation &valuation)
{
    for (const bool pitchers : {false, true}) {
        QVector<int> side;
        QVector<DollarShare::Entry> entries;
        for (int i = 0; i < players.size(); ++i)
            if (players[i].isPitcher() == pitchers) {
                side << i;
                entries << DollarShare::Entry{valuation.values[i].aboveReplacement, valuation.values[i].drafted()};
            }
        const QVector<Cents> dollars = DollarShare::share(
                entries, pitchers ? league.pitchersMoney() : league.hittersMoney(), league.minimumBid);
        for (qsizetype k = 0; k < side.size(); ++k)
            valuation.values[side[k]].dollars = dollars[k];
    }
}

}

Valuation Valuation::of(const QVector<Player> &players, const LeagueSettings &league)
{
    checkPoolSize(players, league);
    Valuation valuation;
    valuation.values.resize(players.size());
    score(players, Drafted(players.size(), true), league, valuation);
    Drafted drafted = bestOfEachSide(players, valuation.values, league);

    SlotFilling filling;
    Drafted before; // the drafted pool of the round before last
    // Each round scores against the drafted set of the previous round, then drafts again with the
    // new totals.
    while (valuation.settling == Settling::Unsettled && valuation.rounds < MaxRounds) {
        score(players, drafted, league, valuation);
        filling = SlotFilling::fill(players, totalsOf(valuation.values), league);
        ++valuation.rounds;
        // A slot left open after filling means the pool cannot cover that position, so the run
        // stops with PoolTooSmall.
        for (Position position : allPositions)
            if (filling.openSlots[positionIndex(position)] > 0)
                poolTooSmall(league, positionDemand(players, league, position));
        Drafted next = draftedBy(filling);
        // Back to the draft of two rounds ago, it would go on swapping the same players.
        valuation.settling = next == drafted  ? Settling::Settled
                             : next == before ? Settling::Alternates
                                              : Settling::Unsettled;
        // before receives the old drafted set and drafted receives next, so two rounds stay in
        // view.
        before = std::exchange(drafted, std::move(next));
    }

    // Filling takes players from the best total down, so the last one placed at a position holds
    // the lowest total there. A position where no one was placed keeps none.
    for (Position position : allPositions) {
        const int last = filling.lastPlaced[positionIndex(position)];
        if (last >= 0)
            valuation.replacementLevel[positionIndex(position)] = valuation.values[last].total;
    }
    for (int i = 0; i < players.size(); ++i) {
        PlayerValue &value = valuation.values[i];
        value.slot = filling.slotOf[i];
        value.aboveReplacement = aboveReplacement(players[i], value.total, valuation);
    }
    setDollars(players, league, valuation);
    return valuation;
}

QString Valuation::settlingText() const
{
    switch (settling) {
    case Settling::Settled: return QStringLiteral("The drafted pool settled after %1 rounds.").arg(rounds);
    case Settling::Alternates:
        return QStringLiteral("The drafted pool did not settle: after %1 rounds it swapped the same players back and "
                              "forth. These are the values of the last round.")
                .arg(rounds);
    case Settling::Unsettled: break;
    }
    return QStringLiteral("The drafted pool had not settled after %1 rounds. These are the values of the last round.")
            .arg(rounds);
}

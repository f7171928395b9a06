/*
 * Builds and ranks a league's valued pool. of() projects every hitter and then every pitcher of
 * the tables and keeps those whose 1998 club is in the pool and who fit one of the roster's slots.
 * It then hands that pool to Valuation, whose values sit at the same indices as the players.
 * bestFirst() sorts those indices by value, so each index it returns addresses both players and
 * valuation.values.
 */
#include "draft/LeagueValues.h"

#include "draft/Eligibility.h"
#include "draft/Projection.h"
#include "schema/Teams.h"

#include <algorithm>
#include <numeric>

bool inPool(const PlayerKey &player, PlayerPool pool)
{
    const Team *team = teamByNickname(player.team);
    // A club nickname that matches no team, as for a free agent, drops the player from every pool,
    // Mixed included.
    if (!team)
        return false;
    switch (pool) {
    case PlayerPool::American: return team->league == Team::League::American;
    case PlayerPool::National: return team->league == Team::League::National;
    case PlayerPool::Mixed: break;
    }
    return true;
}

LeagueValues LeagueValues::of(const SeasonTables &tables, const LeagueSettings &league)
{
    LeagueValues values{league, {}, {}};
    const auto add = [&](const PlayerKey &key, const PositionSet &eligible, const ProjectedLine &line) {
        if (inPool(key, league.pool) && league.roster.hasSlotFor(eligible))
            values.players << Player{key, eligible, line};
    };
    const HitterProjection hitting(tables.hitters);
    for (const HitterRecord &hitter : tables.hitters)
        add(hitter.key, hitterEligibility(hitter, league.eligibilityGames), {hitting.project(hitter), {}});
    const PitcherProjection pitching(tables.pitchers);
    for (const PitcherRecord &pitcher : tables.pitchers)
        add(pitcher.key, pitcherEligibility(), {{}, pitching.project(pitcher)});
    values.valuation = Valuation::of(values.players, league);
    return values;
}

QVector<int> LeagueValues::bestFirst() const
{
    QVector<int> order(players.size());
    std::iota(order.begin(), order.end(), 0);
    const QVector<PlayerValue> &v = valuation.values;
    // stable_sort keeps ties of both dollars and total in pool order, hitters before pitchers; two
    // $5 players with totals 3.1 and 2.4 come out 3.1 first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return v[a].dollars != v[b].dollars ? v[a].dollars > v[b].dollars : v[a].total > v[b].total;
    });
    return order;
}

/*
 * Ranks the season's players for the draft. LineScores first sums each hitter's and each pitcher's
 * kept seasons to get league rates and the mean and deviation of five per-season categories; a
 * line's score is then the sum of its standard scores. draftOrder first values the converted
 * tables in the standard league and, only when that throws PoolTooSmall, falls back to ranking
 * every player by LineScores.
 */
#include "tools/tables/DraftRanking.h"

#include "draft/LeagueValues.h"
#include "tools/tables/DatabankTables.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

LineScores::LineScores(const DatabankSeason &season)
{
    QVector<Seasons<BattingCounts>> hitters;
    QVector<Seasons<PitchingCounts>> pitchers;
    Seasons<BattingCounts> allBatting;
    Seasons<PitchingCounts> allPitching;
    // A two-way player enters both the hitter and the pitcher pools, and his totals feed both
    // league rates.
    for (const DatabankPlayer &player : season.players) {
        if (player.hits()) {
            hitters << seasonsOf(player.batting);
            allBatting.total += hitters.last().total;
        }
        if (player.pitches()) {
            pitchers << seasonsOf(player.pitching);
            allPitching.total += pitchers.last().total;
        }
    }
    // A zero denominator gives a rate of 0 instead of dividing by zero.
    const auto ratio = [](qint64 part, qint64 whole) { return whole > 0 ? double(part) / double(whole) : 0.0; };
    m_hitsPerAtBat = ratio(allBatting.total.hits, allBatting.total.atBats);
    m_earnedRunsPerOut = ratio(allPitching.total.earnedRuns, allPitching.total.outs);
    m_runnersPerOut = ratio(allPitching.total.hits + allPitching.total.walks, allPitching.total.outs);
    m_hitting = spreadOf(hitters);
    m_pitching = spreadOf(pitchers);
}

LineScores::Standing LineScores::categories(const Seasons<BattingCounts> &line) const
{
    const BattingCounts &t = line.total;
    // A line with no seasons is divided by 1, so its totals (all zero) are used as they are.
    const double seasons = std::max(line.count, 1);
    // Hits count as the excess over the league rate: at a .260 rate, 150 hits in 500 at-bats give
    // 150 - 130 = 20, then divided by seasons played.
    return {t.runs / seasons, t.homeRuns / seasons, t.rbi / seasons, t.steals / seasons,
            (t.hits - m_hitsPerAtBat * t.atBats) / seasons};
}

LineScores::Standing LineScores::categories(const Seasons<PitchingCounts> &line) const
{
    const PitchingCounts &t = line.total;
    const double seasons = std::max(line.count, 1);
    // Earned runs and base runners count as what was saved below the league rate: 600 outs at 0.15
    // earned runs per out expect 90, so allowing 70 gives +20.
    return {t.wins / seasons, t.saves / seasons, t.strikeouts / seasons,
            (m_earnedRunsPerOut * t.outs - t.earnedRuns) / seasons,
            (m_runnersPerOut * t.outs - t.hits - t.walks) / seasons};
}

template <typename Counts>
LineScores::Spread LineScores::spreadOf(const QVector<Seasons<Counts>> &lines) const
{
    Spread spread;
    if (lines.isEmpty())
        return spread;
    // The mean is completed in the first pass before the second pass uses it; the variance divides
    // by the number of players, not one less.
    for (const Seasons<Counts> &line : lines) {
        const Standing standing = categories(line);
        for (int c = 0; c < Categories; ++c)
            spread.mean[c] += standing[c] / lines.size();
    }
    for (const Seasons<Counts> &line : lines) {
        const Standing standing = categories(line);
        for (int c = 0; c < Categories; ++c)
            spread.deviation[c] += std::pow(standing[c] - spread.mean[c], 2) / lines.size();
    }
    for (double &deviation : spread.deviation)
        deviation = std::sqrt(deviation);
    return spread;
}

double LineScores::score(const Standing &standing, const Spread &spread)
{
    double sum = 0;
    // A category where every player stands the same has zero deviation and is skipped, so it adds
    // nothing instead of dividing by zero.
    for (int c = 0; c < Categories; ++c)
        if (spread.deviation[c] > 0)
            sum += (standing[c] - spread.mean[c]) / spread.deviation[c];
    return sum;
}

double LineScores::of(const Seasons<BattingCounts> &line) const { return score(categories(line), m_hitting); }

double LineScores::of(const Seasons<PitchingCounts> &line) const { return score(categories(line), m_pitching); }

namespace {

// Every player by the four-year line.
QVector<RankedPlayer> byFourYearLine(const DatabankSeason &season, const LineScores &scores)
{
    struct Scored {
        RankedPlayer ranked;
        double score;
    };
    // One entry per player: a two-way player keeps whichever of his hitting and pitching scores is
    // higher, and the role it came with.
    QHash<const DatabankPlayer *, Scored> best;
    for (const DatabankPlayer &player : season.players) {
        const auto offer = [&](bool asPitcher, double score) {
            const auto found = best.constFind(&player);
            if (found == best.constEnd() || found->score < score)
                best.insert(&player, {{&player, asPitcher}, score});
        };
        if (player.hits())
            offer(false, scores.of(seasonsOf(player.batting)));
        if (player.pitches())
            offer(true, scores.of(seasonsOf(player.pitching)));
    }
    QVector<Scored> scored(best.cbegin(), best.cend());
    // Equal scores are ordered by id, so the order does not depend on the hash's iteration order.
    std::sort(scored.begin(), scored.end(), [](const Scored &a, const Scored &b) {
        return a.score != b.score ? a.score > b.score : a.ranked.player->id < b.ranked.player->id;
    });
    QVector<RankedPlayer> order;
    for (const Scored &entry : scored)
        order << entry.ranked;
    return order;
}

// The pool's players by their values, each at his first place.
QVector<RankedPlayer> byValues(const DatabankTables &tables, const LeagueValues &values)
{
    QVector<RankedPlayer> order;
    QSet<const DatabankPlayer *> ranked;
    // A two-way player can hold a record in both tables; only his first, higher-valued one is
    // kept, with that record's role.
    for (const int index : values.bestFirst()) {
        const PlayerKey &key = values.players[index].key;
        const DatabankPlayer &player = tables.player(key);
        if (!ranked.contains(&player)) {
            ranked.insert(&player);
            order << RankedPlayer{&player, key.isPitcher()};
        }
    }
    return order;
}

}

DraftOrder draftOrder(const DatabankSeason &season, const LineScores &scores)
{
    // The default-constructed settings are the standard league whose values decide the order.
    const LeagueSettings standard;
    const DatabankTables tables(season);
    try {
        return {byValues(tables, LeagueValues::of(tables.tables(), standard)),
                QStringLiteral("their draft values in the standard league (%1 teams, %2, %3, %4)")
                    .arg(standard.teams)
                    .arg(dollarText(standard.budget), poolName(standard.pool),
                         categorySetName(standard.categories))};
    } catch (const PoolTooSmall &tooSmall) {
        // Only PoolTooSmall leads here; the basis text carries its message so the user sees why
        // the fallback was used.
        return {byFourYearLine(season, scores),
                QStringLiteral("the four-year line, as the season is too small for the standard league: %1")
                    .arg(tooSmall.text())};
    }
}

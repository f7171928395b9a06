#include "draft/Projection.h"

namespace {

// How a kind of player is projected. Age raises a rate (+1) or lowers it (-1).
template <int StatCount>
struct MarcelRule {
    std::array<double, ProjectedSeasons> weights;
    double regressionTime; // league playing time added, in weighted units
    std::array<int, StatCount> ageEffect;
};

// Hitters: weights 5/4/3, 1,200 weighted plate appearances of league average;
// age helps every rate but caught stealing.
const MarcelRule<Hitting::StatCount> hitterRule = {{5, 4, 3}, 1200, {1, 1, 1, 1, 1, 1, 1, -1, 1}};
constexpr double hitterBaseTime = 200;

// Pitchers: weights 3/2/1, 134 innings of league average; age helps
// strikeouts, wins and saves and lowers hits, walks and earned runs.
const MarcelRule<Pitching::StatCount> pitcherRule = {{3, 2, 1}, 134 * 3, {-1, -1, -1, 1, 1, 1}};
constexpr double starterBaseOuts = 60 * 3;
constexpr double relieverBaseOuts = 25 * 3;

template <class Line, class Record>
std::array<Line, ProjectedSeasons> leagueTotals(const QVector<Record> &records)
{
    std::array<Line, ProjectedSeasons> totals{};
    for (const Record &record : records)
        for (int season = 0; season < ProjectedSeasons; ++season)
            totals[season] += record.seasons[season];
    return totals;
}

// The league's rate of one statistic for this player: the seasons' rates
// weighted by his own weighted playing time, or by the weights alone when
// he did not play.
template <class Line, int StatCount>
double leagueRate(const std::array<Line, ProjectedSeasons> &seasons, const std::array<Line, ProjectedSeasons> &league,
                  const MarcelRule<StatCount> &rule, int stat)
{
    double rateSum = 0, timeSum = 0, weightSum = 0, weightedRates = 0;
    for (int season = 0; season < ProjectedSeasons; ++season) {
        if (league[season].time <= 0)
            continue;
        const double rate = league[season].stats[stat] / league[season].time;
        const double weightedTime = rule.weights[season] * seasons[season].time;
        rateSum += weightedTime * rate;
        timeSum += weightedTime;
        weightedRates += rule.weights[season] * rate;
        weightSum += rule.weights[season];
    }
    if (timeSum > 0)
        return rateSum / timeSum;
    return weightSum > 0 ? weightedRates / weightSum : 0;
}

template <class Line, int StatCount>
Line projectLine(const std::array<Line, ProjectedSeasons> &seasons, const std::array<Line, ProjectedSeasons> &league,
                 const MarcelRule<StatCount> &rule, int age, double projectedTime)
{
    double weightedTime = 0;
    for (int season = 0; season < ProjectedSeasons; ++season)
        weightedTime += rule.weights[season] * seasons[season].time;
    const double factor = ageFactor(age);
    Line projected;
    projected.time = projectedTime;
    for (int stat = 0; stat < StatCount; ++stat) {
        double weightedCount = 0;
        for (int season = 0; season < ProjectedSeasons; ++season)
            weightedCount += rule.weights[season] * seasons[season].stats[stat];
        const double regressed = (weightedCount + rule.regressionTime * leagueRate(seasons, league, rule, stat)) /
                                 (weightedTime + rule.regressionTime);
        const double rate = rule.ageEffect[stat] > 0 ? regressed * factor : regressed / factor;
        projected.stats[stat] = rate * projectedTime;
    }
    return projected;
}

// Half of last season's playing time, a tenth of the one before, and a base.
template <class Line>
double projectedTime(const std::array<Line, ProjectedSeasons> &seasons, double base)
{
    return 0.5 * seasons[0].time + 0.1 * seasons[1].time + base;
}

}

double ageFactor(int age)
{
    constexpr int peak = 29;
    if (age < 0 || age == peak)
        return 1;
    return age < peak ? 1 + 0.006 * (peak - age) : 1 - 0.003 * (age - peak);
}

HitterProjection::HitterProjection(const QVector<HitterRecord> &hitters) : m_league(leagueTotals<HittingLine>(hitters))
{}

HittingLine HitterProjection::project(const HitterRecord &hitter) const
{
    return projectLine(hitter.seasons, m_league, hitterRule, hitter.key.age,
                       projectedTime(hitter.seasons, hitterBaseTime));
}

PitcherProjection::PitcherProjection(const QVector<PitcherRecord> &pitchers)
    : m_league(leagueTotals<PitchingLine>(pitchers))
{}

PitchingLine PitcherProjection::project(const PitcherRecord &pitcher) const
{
    const double base = pitcher.key.position == QLatin1String("SP") ? starterBaseOuts : relieverBaseOuts;
    return projectLine(pitcher.seasons, m_league, pitcherRule, pitcher.key.age, projectedTime(pitcher.seasons, base));
}

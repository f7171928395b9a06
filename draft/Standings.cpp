/*
 * Ranks teams' projected lines category by category. categoryTotal turns a line into one figure
 * per category. categoryPoints awards points by place, averaging ties and ranking missing ratios
 * last. Standings::of sums each team's points and places the teams by that sum. A missing total is
 * stored as NaN, which totalText shows as a dash.
 */
#include "draft/Standings.h"

#include <QRegularExpression>

#include <cmath>

// Counting categories are read straight from the line. The three ratios need playing time; without
// it they return none. The final return is reached only for a value outside the enum.
std::optional<double> categoryTotal(Category category, const ProjectedLine &line)
{
    const HittingLine &h = line.hitting;
    const PitchingLine &p = line.pitching;
    switch (category) {
    case Category::Average:
        return h.atBats() > 0 ? std::optional(h.average()) : std::nullopt;
    case Category::HomeRuns:
        return h[Hitting::HomeRuns];
    case Category::RunsBattedIn:
        return h[Hitting::RunsBattedIn];
    case Category::StolenBases:
        return h[Hitting::StolenBases];
    case Category::Runs:
        return h[Hitting::Runs];
    case Category::Wins:
        return p[Pitching::Wins];
    case Category::Saves:
        return p[Pitching::Saves];
    case Category::Strikeouts:
        return p[Pitching::Strikeouts];
    case Category::EarnedRunAverage:
        return p.outs() > 0 ? std::optional(p.earnedRunAverage()) : std::nullopt;
    case Category::Whip:
        return p.outs() > 0 ? std::optional(p.walksAndHitsPerInning()) : std::nullopt;
    }
    return std::nullopt;
}

bool lowerIsBetter(Category category)
{
    return category == Category::EarnedRunAverage || category == Category::Whip;
}

namespace {

// Whether team a finishes ahead of team b in the category; none ranks last.
bool ahead(Category category, const std::optional<double> &a, const std::optional<double> &b)
{
    // When either total is none, a is ahead only if it has a figure and b does not, so two nones
    // tie.
    if (!a || !b)
        return a && !b;
    return lowerIsBetter(category) ? *a < *b : *a > *b;
}

// Points for one category: teams + 1 − place, the places of a tie averaged.
QVector<double> categoryPoints(Category category, const QVector<std::optional<double>> &totals)
{
    const int teams = int(totals.size());
    QVector<double> points(teams);
    for (int team = 0; team < teams; ++team) {
        int better = 0, equal = 0;
        for (int other = 0; other < teams; ++other) {
            if (ahead(category, totals[other], totals[team]))
                ++better;
            else if (!ahead(category, totals[team], totals[other]))
                ++equal;   // counts the team itself
        }
        // Places better+1 .. better+equal share their points.
        points[team] = teams - better - (equal - 1) / 2.0;
    }
    return points;
}

}

Standings Standings::of(const QVector<ProjectedLine> &teamLines, CategorySet set)
{
    Standings standings;
    standings.categories = leagueCategories(set);
    const int teams = int(teamLines.size());
    standings.totals.resize(teams);
    standings.points.resize(teams);
    standings.totalPoints.fill(0, teams);
    for (const Category category : standings.categories) {
        QVector<std::optional<double>> totals;
        for (const ProjectedLine &line : teamLines)
            totals << categoryTotal(category, line);
        const QVector<double> points = categoryPoints(category, totals);
        for (int team = 0; team < teams; ++team) {
            // NaN stands for none, so totals can hold plain doubles.
            standings.totals[team] << (totals[team] ? *totals[team] : std::nan(""));
            standings.points[team] << points[team];
            standings.totalPoints[team] += points[team];
        }
    }
    standings.place.resize(teams);
    for (int team = 0; team < teams; ++team) {
        // Only teams with strictly more points are counted, so equal sums share a place and the
        // next place is skipped: 1, 1, 3.
        int better = 0;
        for (int other = 0; other < teams; ++other)
            better += standings.totalPoints[other] > standings.totalPoints[team] ? 1 : 0;
        standings.place[team] = better + 1;
    }
    return standings;
}

QString Standings::totalText(int team, int category) const
{
    const double total = totals[team][category];
    if (std::isnan(total))
        return QStringLiteral("–");
    switch (categories[category]) {
    case Category::Average:
        // Prints three decimals and drops one leading zero: 0.287 becomes ".287".
        return QString::number(total, 'f', 3).remove(QRegularExpression("^0"));
    case Category::EarnedRunAverage:
    case Category::Whip:
        return QString::number(total, 'f', 2);
    default:
        // Counting totals are rounded to whole numbers.
        return QString::number(std::round(total), 'f', 0);
    }
}

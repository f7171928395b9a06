#pragma once

#include "draft/Categories.h"
#include "draft/StatLines.h"

#include <QVector>

// The league's standings as the teams' projections would finish: each
// team's total in each category (average, ERA and WHIP from the summed
// lines), ranked; the best gets as many points as there are teams, the
// worst one, and teams that tie share the points of their places. A ratio
// with no playing time behind it (a team without pitchers has no ERA) ranks
// last. The sum of the points ranks the teams.
struct Standings {
    QVector<Category> categories;
    // Per team, per category of the league (in the order of categories).
    QVector<QVector<double>> totals;
    QVector<QVector<double>> points;
    QVector<double> totalPoints;
    QVector<int> place;   // per team, from 1; teams with equal points share a place

    static Standings of(const QVector<ProjectedLine> &teamLines, CategorySet set);

    // The team's total in a category as it is shown: ".287", "3.41", "143".
    QString totalText(int team, int category) const;
};

// The team's total in a category; none for a ratio without playing time.
std::optional<double> categoryTotal(Category category, const ProjectedLine &line);
bool lowerIsBetter(Category category);

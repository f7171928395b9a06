#pragma once

#include "draft/LeagueSettings.h"
#include "draft/StatLines.h"

#include <QString>
#include <QVector>

// The scoring categories of the two category sets.
enum class Category {
    Average,
    HomeRuns,
    RunsBattedIn,
    StolenBases,
    Runs,
    Wins,
    Saves,
    EarnedRunAverage,
    Whip,
    Strikeouts
};
constexpr int CategoryCount = 10;

constexpr int categoryIndex(Category category) { return static_cast<int>(category); }
QString categoryLabel(Category category); // "AVG", "HR", ...
bool isPitchingCategory(Category category);
// The league's categories, hitting first, in the order of the set's name.
QVector<Category> leagueCategories(CategorySet set);

// The ratios of a drafted pool, from its summed lines, that a player's
// average, ERA and WHIP are measured against.
struct PoolRatios {
    double average = 0;
    double earnedRunAverage = 0;
    double whip = 0;

    static PoolRatios of(const ProjectedLine &poolTotals);
};

// What a player adds to a team in a category. Counting categories are his
// count; a ratio becomes a count weighted by his playing time: hits above
// the pool's average, earned runs saved against the pool's ERA, walks and
// hits saved against its WHIP.
double categoryValue(Category category, const ProjectedLine &line, const PoolRatios &pool);

/*
 * Maps each scoring category to its label, its side and whether only the five-by-five set keeps
 * it, using a table indexed by the enumeration. It also turns a projected line into what the
 * player adds in a category. Ratio categories are measured against a PoolRatios, which
 * PoolRatios::of computes once from the drafted pool's summed lines and which is then passed to
 * every categoryValue call.
 */
#include "draft/Categories.h"

namespace {

// One table row: pitching picks the side, and fiveByFiveOnly marks a category (R and SO here) that
// the other set leaves out.
struct CategoryDefinition {
    const char *label;
    bool pitching;
    bool fiveByFiveOnly;
};

// In the order of the enumeration.
const CategoryDefinition definitions[CategoryCount] = {
        {"AVG", false, false}, {"HR", false, false}, {"RBI", false, false}, {"SB", false, false},  {"R", false, true},
        {"W", true, false},    {"SV", true, false},  {"ERA", true, false},  {"WHIP", true, false}, {"SO", true, true},
};

}

QString categoryLabel(Category category) { return QString::fromLatin1(definitions[categoryIndex(category)].label); }

bool isPitchingCategory(Category category) { return definitions[categoryIndex(category)].pitching; }

// Walks the table in enumeration order, so hitting comes before pitching; any set but FiveByFive
// skips R and SO, leaving eight categories: AVG, HR, RBI, SB, W, SV, ERA, WHIP.
QVector<Category> leagueCategories(CategorySet set)
{
    QVector<Category> categories;
    for (int i = 0; i < CategoryCount; ++i)
        if (set == CategorySet::FiveByFive || !definitions[i].fiveByFiveOnly)
            categories << static_cast<Category>(i);
    return categories;
}

PoolRatios PoolRatios::of(const ProjectedLine &poolTotals)
{
    return {poolTotals.hitting.average(), poolTotals.pitching.earnedRunAverage(),
            poolTotals.pitching.walksAndHitsPerInning()};
}

double categoryValue(Category category, const ProjectedLine &line, const PoolRatios &pool)
{
    const HittingLine &h = line.hitting;
    const PitchingLine &p = line.pitching;
    switch (category) {
    // Example: 150 hits in 500 at bats against a .270 pool gives 150 - 135 = 15 hits above the
    // pool.
    case Category::Average: return h[Hitting::Hits] - pool.average * h.atBats();
    case Category::HomeRuns: return h[Hitting::HomeRuns];
    case Category::RunsBattedIn: return h[Hitting::RunsBattedIn];
    case Category::StolenBases: return h[Hitting::StolenBases];
    case Category::Runs: return h[Hitting::Runs];
    case Category::Wins: return p[Pitching::Wins];
    case Category::Saves: return p[Pitching::Saves];
    // The earned runs the pool's ERA would allow over his innings, less his own: 180 innings at a
    // 4.00 pool allow 80, so 70 earned runs are worth 10. Higher is better, as in the counting
    // categories.
    case Category::EarnedRunAverage: return pool.earnedRunAverage * p.innings() / 9 - p[Pitching::EarnedRuns];
    case Category::Whip: return pool.whip * p.innings() - (p[Pitching::Hits] + p[Pitching::Walks]);
    case Category::Strikeouts: return p[Pitching::Strikeouts];
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

#include "schema/StoredFigures.h"

#include <cmath>

namespace StoredFigures {

int roundedRatio(qint64 numerator, qint64 denominator)
{
    return denominator == 0 ? 0 : int((2 * numerator + denominator) / (2 * denominator));
}

double average(qint64 hits, qint64 atBats) { return roundedRatio(hits * 1000, atBats) / 1000.0; }

// 9 * earned runs / (outs / 3), in hundredths.
double era(qint64 earnedRuns, qint64 outs) { return roundedRatio(earnedRuns * 2700, outs) / 100.0; }

double whip(qint64 baseRunners, qint64 outs) { return roundedRatio(baseRunners * 300, outs) / 100.0; }

int inningsTenths(qint64 outs) { return int(outs / 3 * 10 + outs % 3); }

double innings(qint64 outs) { return inningsTenths(outs) / 10.0; }

std::optional<qint64> outsOf(double innings)
{
    constexpr double MostInnings = 1e12;   // beyond any career, and within a whole number
    if (!(innings >= 0 && innings <= MostInnings))
        return std::nullopt;
    const double tenths = std::round(innings * 10);
    // A stored real is the nearest double to the tenths written, never further.
    if (std::abs(innings * 10 - tenths) > 1e-6 || std::fmod(tenths, 10) > 2)
        return std::nullopt;
    const auto whole = qint64(tenths);
    return whole / 10 * 3 + whole % 10;
}

}

/*
 * Adds lines field by field and derives ratios from the sums, answering 0 whenever the playing
 * time behind a ratio is not positive.
 */
#include "draft/StatLines.h"

#include <cmath>

namespace {

template <class Line>
void addLine(Line &sum, const Line &other)
{
    sum.time += other.time;
    for (std::size_t i = 0; i < sum.stats.size(); ++i)
        sum.stats[i] += other.stats[i];
}

double ratio(double part, double whole) { return whole > 0 ? part / whole : 0; }

}

double HittingLine::average() const { return ratio(stats[Hitting::Hits], atBats()); }

HittingLine &HittingLine::operator+=(const HittingLine &other)
{
    addLine(*this, other);
    return *this;
}

// Playing time is outs, and 27 outs make nine innings: 60 earned runs over 540 outs give 27 × 60 /
// 540 = 3.00.
double PitchingLine::earnedRunAverage() const { return ratio(27 * stats[Pitching::EarnedRuns], time); }

double PitchingLine::walksAndHitsPerInning() const
{
    return ratio(3 * (stats[Pitching::Hits] + stats[Pitching::Walks]), time);
}

PitchingLine &PitchingLine::operator+=(const PitchingLine &other)
{
    addLine(*this, other);
    return *this;
}

ProjectedLine &ProjectedLine::operator+=(const ProjectedLine &other)
{
    hitting += other.hitting;
    pitching += other.pitching;
    return *this;
}

int outsFromInnings(double innings)
{
    // The stored real is the nearest double to the notation: 180.2 is 180.19999...
    const double tenths = std::round(innings * 10);
    const double whole = std::floor(tenths / 10);
    const double digit = tenths - whole * 10;
    // Thirds apply only for a digit of 0 to 2 when the value sits within 1e-6 of a tenth. For
    // 180.2, tenths is 1802, whole is 180 and digit is 2, giving 542 outs. 180.67 fails the tenth
    // test, and round(542.01) gives 542.
    const bool thirds = digit <= 2 && std::abs(innings * 10 - tenths) < 1e-6;
    return int(thirds ? whole * 3 + digit : std::round(innings * 3));
}

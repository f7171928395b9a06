#pragma once

#include <array>

// Season lines of counting statistics, as read from the tables and as
// projected: playing time and the counts, never ratios, so that lines add
// up (a team's or a pool's totals) and the ratios follow from the sums.

namespace Hitting {
enum Stat { Hits, Doubles, Triples, HomeRuns, Runs, RunsBattedIn, StolenBases, CaughtStealing, Walks, StatCount };
}

namespace Pitching {
enum Stat { Hits, Walks, EarnedRuns, Strikeouts, Wins, Saves, StatCount };
}

// A hitter's line; playing time is plate appearances, at-bats plus walks.
struct HittingLine {
    double time = 0;
    std::array<double, Hitting::StatCount> stats{};

    double operator[](Hitting::Stat stat) const { return stats[stat]; }
    double plateAppearances() const { return time; }
    double atBats() const { return time - stats[Hitting::Walks]; }
    double average() const; // 0 without at-bats
    HittingLine &operator+=(const HittingLine &other);
};

// A pitcher's line; playing time is outs, three to an inning.
struct PitchingLine {
    double time = 0;
    std::array<double, Pitching::StatCount> stats{};

    double operator[](Pitching::Stat stat) const { return stats[stat]; }
    double outs() const { return time; }
    double innings() const { return time / 3; }
    double earnedRunAverage() const; // 0 without outs
    double walksAndHitsPerInning() const;
    PitchingLine &operator+=(const PitchingLine &other);
};

// Whatever a player projects to: a hitter's line or a pitcher's, the other
// one empty. A team's totals are the sum of its players' lines.
struct ProjectedLine {
    HittingLine hitting;
    PitchingLine pitching;
    ProjectedLine &operator+=(const ProjectedLine &other);
};

// Innings in box-score notation (180.2 is 180 and two thirds) as outs. A
// first decimal of 0, 1 or 2 counts thirds; any other fraction is read as a
// decimal share of an inning (180.67), the nearest out.
int outsFromInnings(double innings);

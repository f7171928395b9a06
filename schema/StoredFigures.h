#pragma once

#include <QtGlobal>

#include <optional>

// How the player tables store the figures worked out from counts: ratios
// rounded half up to the places the cards print (so a stored average is
// hits / at-bats to three places and reads back as it prints), innings in
// box-score notation, and the four-year line's counts as the average per
// season played. The demo season and a converted one follow these alike,
// and an import holds a table to them.
namespace StoredFigures {

constexpr int AveragePlaces = 3;   // .287
constexpr int RatePlaces = 2;      // ERA 3.45, WHIP 1.18

// Whole-number division rounded half up (both operands not negative); 0
// when the denominator is 0.
int roundedRatio(qint64 numerator, qint64 denominator);

double average(qint64 hits, qint64 atBats);
double era(qint64 earnedRuns, qint64 outs);
double whip(qint64 baseRunners, qint64 outs);   // hits and walks

// Innings in box-score notation: 548 outs, 182 2/3 innings, read 182.2.
int inningsTenths(qint64 outs);
double innings(qint64 outs);
// The outs of innings written that way; none when the fraction is not .0,
// .1 or .2, or the innings are negative.
std::optional<qint64> outsOf(double innings);

}

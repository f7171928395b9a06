#pragma once

#include "draft/SeasonTables.h"
#include "draft/StatLines.h"

// The 1998 projection (Marcel): the last three seasons weighted, newest
// most, regressed toward the league's rates by a fixed amount of league
// playing time, adjusted for age, over a playing time of the last two
// seasons plus a constant. The league's rates are those of the whole table,
// season by season.

// The age factor of a player's rates: +0.6 % a year younger than 29,
// -0.3 % a year older; 1 when the age is not known (negative).
double ageFactor(int age);

class HitterProjection {
public:
    explicit HitterProjection(const QVector<HitterRecord> &hitters);
    HittingLine project(const HitterRecord &hitter) const;

private:
    std::array<HittingLine, ProjectedSeasons> m_league;
};

class PitcherProjection {
public:
    explicit PitcherProjection(const QVector<PitcherRecord> &pitchers);
    PitchingLine project(const PitcherRecord &pitcher) const;

private:
    std::array<PitchingLine, ProjectedSeasons> m_league;
};

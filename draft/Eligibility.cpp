/*
 * Works out where a player may be placed. A hitter gets each field position that is his listed
 * one, or where his games reach the threshold. He then gets the combined infield slots those
 * imply, and utility. A pitcher gets P and nothing else.
 */
#include "draft/Eligibility.h"

namespace {

constexpr Position fieldPositions[] = {Position::Catcher,   Position::FirstBase, Position::SecondBase,
                                       Position::ThirdBase, Position::Shortstop, Position::Outfield};

}

PositionSet hitterEligibility(const HitterRecord &hitter, int eligibilityGames)
{
    PositionSet eligible;
    for (Position position : fieldPositions)
        if (hitter.key.position == positionCode(position) ||
            hitter.games97[positionIndex(position)] >= eligibilityGames)
            eligible.insert(position);
    if (eligible.contains(Position::FirstBase) || eligible.contains(Position::ThirdBase))
        eligible.insert(Position::CornerInfield);
    if (eligible.contains(Position::SecondBase) || eligible.contains(Position::Shortstop))
        eligible.insert(Position::MiddleInfield);
    eligible.insert(Position::Utility);
    return eligible;
}

PositionSet pitcherEligibility()
{
    PositionSet eligible;
    eligible.insert(Position::Pitcher);
    return eligible;
}

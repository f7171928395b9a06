#pragma once

#include "draft/Positions.h"

#include <QString>
#include <QStringList>

#include <array>

// Money in whole cents, so that a league's dollars add up exactly.
using Cents = qint64;
// "$260", "$31.20", "-$0.45"; a column of values shows cents always ("$26.00"), so its figures line up.
enum class CentsShown { WhenAny, Always };
QString dollarText(Cents cents, CentsShown shown = CentsShown::WhenAny);

// Which players a league drafts, by the league of their 1998 club.
enum class PlayerPool { Mixed, American, National };
QString poolName(PlayerPool pool); // "mixed", "AL", "NL"

// The scoring categories: 4x4 counts AVG, HR, RBI, SB and W, SV, ERA, WHIP;
// 5x5 adds R and SO.
enum class CategorySet { FourByFour, FiveByFive };
QString categorySetName(CategorySet set); // "4x4", "5x5"

// How many slots of each position a team fills.
class RosterSlots {
public:
    // C 2, 1B 1, 2B 1, 3B 1, SS 1, CI 1, MI 1, OF 5, UT 1, P 9.
    static RosterSlots standard();

    int at(Position position) const { return m_counts[positionIndex(position)]; }
    void set(Position position, int count) { m_counts[positionIndex(position)] = count; }
    int hitterSlots() const;
    int pitcherSlots() const { return at(Position::Pitcher); }
    int size() const { return hitterSlots() + pitcherSlots(); }
    // Whether a player of that eligibility can fill one of the slots.
    bool hasSlotFor(const PositionSet &eligible) const;
    // "C=2,1B=1,...", the positions with slots in roster order.
    QString text() const;

    bool operator==(const RosterSlots &) const = default;

private:
    std::array<int, PositionCount> m_counts{};
};

// A league's settings; the defaults are the standard auction league.
struct LeagueSettings {
    int teams = 12;
    Cents budget = 260'00;
    Cents minimumBid = 1'00;
    PlayerPool pool = PlayerPool::Mixed;
    CategorySet categories = CategorySet::FourByFour;
    RosterSlots roster = RosterSlots::standard();
    double hittersShare = 0.65; // of all the league's money
    int eligibilityGames = 20;  // games at a position in 1997 that make a hitter eligible there

    // What makes the settings unusable, one line each; empty when they can be used.
    QStringList problems() const;

    // The money of all teams, and the hitters' part of it to the cent.
    Cents leagueMoney() const { return Cents(teams) * budget; }
    Cents hittersMoney() const;
    Cents pitchersMoney() const { return leagueMoney() - hittersMoney(); }

private:
    QStringList shareProblems() const;
};

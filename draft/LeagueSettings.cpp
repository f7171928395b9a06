/*
 * Formats money and names for league settings, describes roster slots and checks a whole
 * LeagueSettings for values no draft can use. problems gives one line for each failing setting.
 * The check of the hitters' share runs only when every check before it passed, because its sums
 * assume sane teams, roster and budget.
 */
#include "draft/LeagueSettings.h"

#include <algorithm>
#include <cmath>

QString dollarText(Cents cents, CentsShown shown)
{
    // Split into a sign, whole dollars and two figures of cents: -1050 gives "-$10.50", and 1000
    // gives "$10" with WhenAny and "$10.00" otherwise.
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const Cents amount = cents < 0 ? -cents : cents;
    const QString whole = QString::number(amount / 100);
    if (amount % 100 == 0 && shown == CentsShown::WhenAny)
        return sign + '$' + whole;
    return sign + '$' + whole + '.' + QStringLiteral("%1").arg(amount % 100, 2, 10, QLatin1Char('0'));
}

QString poolName(PlayerPool pool)
{
    switch (pool) {
    case PlayerPool::American: return QStringLiteral("AL");
    case PlayerPool::National: return QStringLiteral("NL");
    // Mixed falls through to the return after the switch.
    case PlayerPool::Mixed: break;
    }
    return QStringLiteral("mixed");
}

QString categorySetName(CategorySet set) { return set == CategorySet::FiveByFive ? "5x5" : "4x4"; }

RosterSlots RosterSlots::standard()
{
    RosterSlots roster;
    const std::array<int, PositionCount> counts = {2, 1, 1, 1, 1, 1, 1, 5, 1, 9};
    roster.m_counts = counts;
    return roster;
}

int RosterSlots::hitterSlots() const
{
    int count = 0;
    for (Position position : allPositions)
        if (position != Position::Pitcher)
            count += at(position);
    return count;
}

bool RosterSlots::hasSlotFor(const PositionSet &eligible) const
{
    // Says only that the roster has some slot at a position the player plays, not that the slot is
    // still free.
    return std::any_of(allPositions.begin(), allPositions.end(),
                       [&](Position position) { return at(position) > 0 && eligible.contains(position); });
}

QString RosterSlots::text() const
{
    QStringList parts;
    // Positions with no slot are left out, which readRoster reads back as no slot.
    for (Position position : allPositions)
        if (at(position) != 0)
            parts << positionCode(position) + '=' + QString::number(at(position));
    return parts.join(',');
}

Cents LeagueSettings::hittersMoney() const { return std::llround(hittersShare * double(leagueMoney())); }

QStringList LeagueSettings::problems() const
{
    // Far beyond any league, and small enough that no sum of money overflows.
    constexpr int MaxTeams = 1000;
    constexpr int MaxSlotsAtPosition = 100;
    // 100,000,000 cents, one million dollars.
    constexpr Cents MaxBudget = 1'000'000'00;

    QStringList found;
    if (teams < 2 || teams > MaxTeams)
        found << QStringLiteral("teams %1: a league needs at least 2 teams and has at most %2")
                         .arg(teams)
                         .arg(MaxTeams);
    // The check for hitter and pitcher slots runs only when every count is in range.
    if (std::any_of(allPositions.begin(), allPositions.end(),
                    [&](Position p) { return roster.at(p) < 0 || roster.at(p) > MaxSlotsAtPosition; }))
        found << QStringLiteral("roster %1: from 0 to %2 slots a position").arg(roster.text()).arg(MaxSlotsAtPosition);
    else if (roster.hitterSlots() == 0 || roster.pitcherSlots() == 0)
        found << QStringLiteral("roster %1: no %2 slot; a team needs at least one hitter and one pitcher")
                         .arg(roster.text(), roster.hitterSlots() == 0 ? "hitter" : "pitcher");
    if (budget > MaxBudget)
        found << QStringLiteral("budget %1: at most %2").arg(dollarText(budget), dollarText(MaxBudget));
    else if (budget < minimumBid * roster.size())
        found << QStringLiteral("budget %1: less than the minimum bid of %2 for each of the %3 roster slots (%4)")
                         .arg(dollarText(budget), dollarText(minimumBid))
                         .arg(roster.size())
                         .arg(dollarText(minimumBid * roster.size()));
    // Written as a negated range test so that a NaN share, which fails both comparisons, is
    // reported as well.
    if (!(hittersShare >= 0 && hittersShare <= 1))
        found << QStringLiteral("hitters-share %1: outside 0 to 1").arg(hittersShare);
    else if (found.isEmpty())
        found << shareProblems();
    if (eligibilityGames < 1)
        found << QStringLiteral("eligibility %1: a hitter needs at least 1 game at a position").arg(eligibilityGames);
    return found;
}

// Each drafted player costs at least the minimum bid: hitters from their
// share, pitchers from the rest.
QStringList LeagueSettings::shareProblems() const
{
    // Each side is the money it receives and the players it must buy at the minimum: 12 teams with
    // 14 hitter slots and a 1.00 minimum need 168.00 of hitters' money.
    const struct {
        const char *side;
        Cents money;
        int draftedPlayers;
    } sides[] = {{"hitter", hittersMoney(), teams * roster.hitterSlots()},
                 {"pitcher", pitchersMoney(), teams * roster.pitcherSlots()}};
    QStringList found;
    for (const auto &side : sides)
        if (side.money < minimumBid * side.draftedPlayers)
            found << QStringLiteral("hitters-share %1: leaves %2 for the %3 %4 slots, less than the minimum bid of "
                                    "%5 each")
                             .arg(hittersShare)
                             .arg(dollarText(side.money))
                             .arg(side.draftedPlayers)
                             .arg(QLatin1String(side.side), dollarText(minimumBid));
    return found;
}

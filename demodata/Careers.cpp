/*
 * Turns invented players into statistics: talents are drawn from ranges by position or role,
 * seasons follow from a talent through age curves, random swings and the year's schedule, and
 * draftValue prices a finished line. BattingSeasons and PitchingSeasons hold the caller's Random
 * by reference, so every draw advances that one stream. The order of calls, and of draws inside
 * each method, therefore fixes every number that comes out. Talent and workload are separate
 * inputs to season(), so one talent can be carried across several ages and years.
 */
#include "demodata/Careers.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// The span that draw() spreads a talent over: low when unit() is 0, moving towards high as it
// grows.
struct Range {
    double low;
    double high;
};

// Peak talent by position: average, home runs per at-bat, walks per at-bat, speed.
struct PositionProfile {
    Range contact, power, eye, speed;
};

// A position missing from this table gets a value-initialized profile of all zeros, so every
// talent drawn for it is 0.
const QHash<QString, PositionProfile> &positionProfiles()
{
    static const QHash<QString, PositionProfile> profiles = {
        {"C", {{.235, .285}, {.010, .045}, {.06, .11}, {.05, .30}}},
        {"1B", {{.255, .310}, {.030, .070}, {.08, .15}, {.05, .35}}},
        {"2B", {{.250, .305}, {.008, .030}, {.07, .12}, {.30, .85}}},
        {"3B", {{.250, .300}, {.020, .055}, {.07, .12}, {.10, .50}}},
        {"SS", {{.240, .300}, {.006, .030}, {.06, .11}, {.30, .90}}},
        {"OF", {{.250, .315}, {.012, .065}, {.07, .14}, {.20, .95}}},
        {"DH", {{.255, .305}, {.035, .070}, {.09, .15}, {.02, .25}}},
    };
    return profiles;
}

// Scales unit() into the span: a unit() of 0.5 over .235 to .285 gives .260.
double draw(Random &random, double low, double high)
{
    return low + random.unit() * (high - low);
}

// The spots a player of each position plays: his own (an outfielder's is
// one of three), and those where he fills in now and then.
struct FieldSpots {
    QVector<FieldSpot> main;
    QVector<FieldSpot> fillIns;
};

// An outfielder's fill-ins list all three outfield spots; gamesByPosition removes the one he
// mainly plays, so a centre fielder fills in at left, right or designated hitter.
const QHash<QString, FieldSpots> &fieldSpots()
{
    using S = FieldSpot;
    static const QHash<QString, FieldSpots> spots = {
        {"C", {{S::Catcher}, {S::First, S::Designated}}},
        {"1B", {{S::First}, {S::Designated, S::Right, S::Left}}},
        {"2B", {{S::Second}, {S::Short, S::Third}}},
        {"3B", {{S::Third}, {S::First, S::Short}}},
        {"SS", {{S::Short}, {S::Second, S::Third}}},
        {"OF", {{S::Left, S::Centre, S::Right}, {S::Left, S::Centre, S::Right, S::Designated}}},
        {"DH", {{S::Designated}, {S::First, S::Left, S::Right}}},
    };
    return spots;
}

// Rounds half away from zero and floors at 0, so a negative swing never gives a negative count:
// whole(12.5) is 13, whole(-2.3) is 0.
int whole(double value)
{
    return std::max(0, int(std::lround(value)));
}

// Hitters peak from 27 to 31: younger ones are still learning, older ones fading.
double contactAtAge(int age)
{
    // Added to the average: -.012 at 24, nothing from 27 to 31, -.015 at 34.
    if (age < 27)
        return -(27 - age) * 0.004;
    return age > 31 ? -(age - 31) * 0.005 : 0.0;
}

double powerAtAge(int age)
{
    // A multiplier on home runs: 0.76 at 23, 1.0 from 27 to 32, 0.85 at 35.
    if (age < 27)
        return 1.0 - (27 - age) * 0.06;
    return age > 32 ? 1.0 - (age - 32) * 0.05 : 1.0;
}

double eraAtAge(int age)
{
    // Runs added to ERA: 0.36 at 23, none from 26 to 32, 0.30 at 35.
    if (age < 26)
        return (26 - age) * 0.12;
    return age > 32 ? (age - 32) * 0.10 : 0.0;
}

}

// Every other year is a full schedule; workload scales starts and appearances by this share, so 30
// starts in 1994 become 21.
double scheduleShare(int year)
{
    switch (year) {
    case 1994: return 0.70;
    case 1995: return 0.89;
    default: return 1.0;
    }
}

BattingTalent BattingSeasons::talent(const QString &position, HitterRole role)
{
    const PositionProfile &profile = positionProfiles().value(position);
    BattingTalent talent;
    talent.contact = draw(m_random, profile.contact.low, profile.contact.high);
    talent.power = draw(m_random, profile.power.low, profile.power.high);
    talent.eye = draw(m_random, profile.eye.low, profile.eye.high);
    talent.speed = draw(m_random, profile.speed.low, profile.speed.high);
    // A reserve loses 18 points of average and a quarter of his power: .280 and .040 become .262
    // and .030.
    if (role == HitterRole::Reserve) {
        talent.contact -= 0.018;
        talent.power *= 0.75;
    }
    return talent;
}

BattingLine BattingSeasons::season(const BattingTalent &talent, int age, int atBats)
{
    BattingLine line;
    line.atBats = atBats;
    // The wobbles below are drawn in this fixed order from the shared stream; reordering them
    // changes every later number for the same seed.
    const double average = talent.contact + contactAtAge(age) + m_random.wobble(0.030);
    // Each extra-base count is capped by the hits not yet used, so home runs, triples and doubles
    // never exceed hits. With 500 at-bats at .280 and no swings: 140 hits, 15 home runs at .030
    // power, 4 triples at speed 0.5, 25 doubles.
    line.hits = std::min(atBats, whole(atBats * average));
    const double powerSwing = 1.0 + m_random.wobble(0.30);
    line.homeRuns = std::min(line.hits, whole(atBats * talent.power * powerAtAge(age) * powerSwing));
    const double triplesSwing = 1.0 + m_random.wobble(0.50);
    line.triples = std::min(line.hits - line.homeRuns, whole(line.hits * talent.speed * 0.05 * triplesSwing));
    const double doublesShare = 0.18 + m_random.wobble(0.05);
    line.doubles = std::min(line.hits - line.homeRuns - line.triples, whole(line.hits * doublesShare));
    const double walksSwing = 1.0 + m_random.wobble(0.25);
    line.walks = whole(atBats * talent.eye * walksSwing);
    const double stealsSwing = 1.0 + m_random.wobble(0.40);
    // Steals grow with the square of speed, so a 0.9 runner steals about 3.2 times as often as a
    // 0.5 one; 500 at-bats at speed 0.5 give 11.
    line.steals = whole(atBats * talent.speed * talent.speed * 0.09 * stealsSwing);
    const double caughtShare = 0.32 + m_random.wobble(0.12);
    line.caught = whole(line.steals * caughtShare);
    const double runsSwing = m_random.wobble(5.0);
    // Runs and RBI are never fewer than home runs, since each homer scores the batter; the example
    // line with .09 eye (45 walks) gives 70 runs and 58 RBI before the swings.
    line.runs = std::max(line.homeRuns, whole(line.hits * 0.33 + line.walks * 0.28 + line.homeRuns * 0.55 +
                                              line.steals * 0.25 + runsSwing));
    const double rbiSwing = m_random.wobble(6.0);
    line.rbi = std::max(line.homeRuns, whole(line.homeRuns * 1.55 + (line.hits - line.homeRuns) * 0.26 +
                                             line.doubles * 0.10 + rbiSwing));
    return line;
}

BattingLine BattingSeasons::minorLeagueSeason(const BattingTalent &talent, int age, int atBats)
{
    // Minor-league pitching flatters a young hitter more than his age holds him back.
    BattingTalent overmatched = talent;
    // Only contact, power and eye are lifted; season() still applies the age curves and caps, so
    // .260 contact and .030 power play as .305 and .0405.
    overmatched.contact += 0.045;
    overmatched.power *= 1.35;
    overmatched.eye *= 1.15;
    return season(overmatched, age, atBats);
}

std::array<int, FieldSpotCount> BattingSeasons::gamesByPosition(const QString &position, int atBats)
{
    std::array<int, FieldSpotCount> games{};
    // About 3.7 at-bats a game, kept within 1 to 162 games: 500 at-bats give about 135.
    const int played = std::clamp(whole(atBats / 3.7 + m_random.wobble(6.0)), 1, 162);
    // Where he played most, and where he filled in.
    const FieldSpots &spots = *fieldSpots().constFind(position);
    const FieldSpot main = m_random.pick(spots.main);
    QVector<FieldSpot> fillIns = spots.fillIns;
    // Removing the main spot keeps the fill-in spot different from it.
    fillIns.removeOne(main);
    // Between 72% and all of his games at the main spot; the draw is at most 1, so mainGames never
    // exceeds played and spare is never negative. Every spare game goes to a single fill-in spot.
    const int mainGames = std::max(1, whole(played * draw(m_random, 0.72, 1.0)));
    games[int(main)] = mainGames;
    const int spare = played - mainGames;
    if (spare > 0) {
        const FieldSpot other = m_random.pick(fillIns);
        games[int(other)] = spare;
    }
    return games;
}

PitchingTalent PitchingSeasons::talent(PitcherRole role)
{
    PitchingTalent talent;
    switch (role) {
    // Each role has its own ERA span: closers draw the lowest, prospects the highest.
    case PitcherRole::Starter: talent.era = draw(m_random, 3.0, 5.4); break;
    case PitcherRole::Closer: talent.era = draw(m_random, 2.4, 4.2); break;
    case PitcherRole::Setup: talent.era = draw(m_random, 2.8, 5.0); break;
    case PitcherRole::Prospect: talent.era = draw(m_random, 3.3, 5.5); break;
    }
    const bool reliever = role == PitcherRole::Closer || role == PitcherRole::Setup;
    talent.strikeoutsPerNine = reliever ? draw(m_random, 6.0, 11.0) : draw(m_random, 5.0, 9.5);
    talent.walksPerNine = draw(m_random, 2.0, 4.5);
    // Hits per nine rise 0.8 for each run of ERA above 3.00: a 4.50 ERA gives 8.2 before the
    // wobble.
    talent.hitsPerNine = 7.0 + (talent.era - 3.0) * 0.8 + m_random.wobble(0.6);
    return talent;
}

PitchingWorkload PitchingSeasons::workload(Workload kind, int year, bool projected)
{
    const double share = scheduleShare(year);
    // A projection assumes a healthy year; a past season may have been cut short.
    const double health = projected || !m_random.chance(12) ? 1.0 : draw(m_random, 0.4, 0.8);
    const double scale = share * health;
    PitchingWorkload work;
    switch (kind) {
    case Workload::Rotation:
    case Workload::RookieRotation: {
        const int fullStarts = kind == Workload::Rotation ? m_random.between(27, 34) : m_random.between(10, 24);
        work.starts = std::max(1, whole(fullStarts * scale));
        work.appearances = work.starts;
        // Starts times innings per start times three: 21 starts at 6.0 innings give 378 outs, 126
        // innings.
        work.outs = whole(work.starts * draw(m_random, 5.3, 7.0) * 3);
        break;
    }
    case Workload::CallUp:
        // A call-up is scaled neither by the schedule nor by health.
        work.appearances = m_random.between(4, 14);
        work.outs = whole(work.appearances * draw(m_random, 1.5, 4.5) * 3);
        break;
    case Workload::Closing:
        work.appearances = std::max(1, whole(m_random.between(55, 72) * scale));
        work.outs = whole(work.appearances * draw(m_random, 1.0, 1.2) * 3);
        // A closer saves 45% to 65% of his appearances, while other relievers get only a few.
        work.saves = whole(work.appearances * draw(m_random, 0.45, 0.65));
        break;
    case Workload::Relief:
        work.appearances = std::max(1, whole(m_random.between(40, 75) * scale));
        work.outs = whole(work.appearances * draw(m_random, 1.0, 1.35) * 3);
        work.saves = m_random.between(0, 4);
        break;
    }
    // At least one out, so nines in season() is never 0.
    work.outs = std::max(work.outs, 1);
    return work;
}

PitchingLine PitchingSeasons::season(const PitchingTalent &talent, int age, const PitchingWorkload &work)
{
    PitchingLine line;
    line.outs = work.outs;
    line.saves = work.saves;
    const double nines = work.outs / 27.0;
    // The season's ERA never drops below 1.20, whatever the age curve and swing.
    const double era = std::max(1.2, talent.era + eraAtAge(age) + m_random.wobble(0.9));
    line.earnedRuns = whole(nines * era);
    const double unearnedShare = 0.09 + m_random.wobble(0.05);
    // 378 outs are 14 nines, which at a 4.00 ERA give 56 earned runs; about 9% unearned on top
    // makes 61 runs.
    line.runs = line.earnedRuns + whole(line.earnedRuns * unearnedShare);
    const double hitsSwing = m_random.wobble(0.5);
    // Hits move by half the season's ERA gap from talent, so a bad year in runs also shows in
    // hits.
    line.hits = whole(nines * (talent.hitsPerNine + (era - talent.era) * 0.5 + hitsSwing));
    const double walksSwing = m_random.wobble(0.4);
    line.walks = whole(nines * (talent.walksPerNine + walksSwing));
    const double strikeoutsSwing = m_random.wobble(0.8);
    line.strikeouts = whole(nines * (talent.strikeoutsPerNine + strikeoutsSwing));
    // Starters get a decision in about 70% of their starts, relievers in about 12% of their
    // appearances.
    const double decisionShare = work.starts > 0 ? 0.70 + m_random.wobble(0.08) : 0.12 + m_random.wobble(0.05);
    const int decisions = whole((work.starts > 0 ? work.starts : work.appearances) * decisionShare);
    // Each run of ERA below 4.50 adds 8 points of win share, held to 20% to 80%: a 3.50 ERA gives
    // .58 before the swing.
    const double winShare = std::clamp(0.5 + (4.5 - era) * 0.08 + m_random.wobble(0.08), 0.2, 0.8);
    line.wins = whole(decisions * winShare);
    // Losses take the rest, so wins plus losses always equal decisions.
    line.losses = decisions - line.wins;
    return line;
}

int draftValue(const BattingLine &line)
{
    // The last term rewards hits above a .265 average over his at-bats. The example line (15 HR,
    // 58 RBI, 70 R, 11 SB, 140 hits in 500 AB) scores 32.785 points, which become $18.
    const double points = line.homeRuns * 0.5 + line.rbi * 0.17 + line.runs * 0.12 + line.steals * 0.4
        + (line.hits - 0.265 * line.atBats) * 0.35;
    return std::max(1, int(std::lround(points * 0.6 - 2.0)));
}

int draftValue(const PitchingLine &line)
{
    const double innings = line.outs / 3.0;
    // ERA under 4.30 and WHIP under 1.35 add value in proportion to innings, and above them take
    // it away; the result is still at least $1.
    const double points = line.wins * 1.6 + line.saves * 1.1 + line.strikeouts * 0.06
        + (4.30 - line.era()) * innings / 9.0 * 1.2 + (1.35 - line.whip()) * innings * 0.08;
    return std::max(1, int(std::lround(points * 0.4)));
}

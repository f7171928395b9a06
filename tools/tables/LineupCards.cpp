/*
 * Builds the TEAMPLAT table: one row per club holding its kept outlook figures, a batting order
 * with field codes, up to five starters and a closer. The players are those whose team98 equals
 * the club's nickname, judged by their 1997 lines. regulars gives each field spot one player,
 * battingOrder arranges those players into slots, and staffOf chooses the starters and closer;
 * build puts them together and, without a designated hitter, bats the first starter ninth.
 */
#include "tools/tables/LineupCards.h"

#include "schema/TableSchema.h"
#include "schema/Teams.h"
#include "tools/tables/MasterRows.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

struct LineupSpot {
    Spot spot;
    const char *code;
};
// Order matters: regulars reads the spots by index and drops the last one when there is no
// designated hitter, so DH must stay last; the codes go into the POS columns.
const LineupSpot fieldSpots[] = {
    {Spot::Catcher, "C"}, {Spot::First, "1B"},  {Spot::Second, "2B"}, {Spot::Third, "3B"},      {Spot::Short, "SS"},
    {Spot::Left, "LF"},   {Spot::Centre, "CF"}, {Spot::Right, "RF"},  {Spot::Designated, "DH"},
};
constexpr int BattingSlots = 9;
constexpr int RotationSize = 5;
// With the floor, 3 hits in 5 at-bats score 3/100 = 0.03 for average, not 0.6.
constexpr int AverageAtBatsFloor = 100;   // a few lucky at-bats make no .500 hitter

// These read the 1997 line unchecked; callers pass only players from the hits() or pitches()
// lists, which have one.
const BattingCounts &line97(const DatabankPlayer *player) { return player->batting[0]->counts; }
const PitchingCounts &pitching97(const DatabankPlayer *player) { return player->pitching[0]->counts; }

struct Batter {
    const DatabankPlayer *player = nullptr;
    QString code;
};

using Score = std::function<double(const BattingCounts &)>;

// The slots filled first, each by the best of those left at one thing.
const QVector<QPair<int, Score>> &slotRules()
{
    // Rules are applied in this order, on 0-based slots: leadoff by steals, second by average,
    // cleanup (slot 3) by home runs before third by total bases, then fifth by runs batted in.
    static const QVector<QPair<int, Score>> rules = {
        {0, [](const BattingCounts &l) { return double(l.steals); }},
        {1, [](const BattingCounts &l) { return double(l.hits) / std::max<qint64>(l.atBats, AverageAtBatsFloor); }},
        {3, [](const BattingCounts &l) { return double(l.homeRuns); }},
        {2, [](const BattingCounts &l) { return double(l.hits + l.doubles + 2 * l.triples + 3 * l.homeRuns); }},
        {4, [](const BattingCounts &l) { return double(l.rbi); }},
    };
    return rules;
}

Batter takeBest(QVector<Batter> &batters, const Score &score)
{
    // max_element keeps the first of equal maxima, so a tie goes to the batter earlier in the
    // list.
    const auto best = std::max_element(batters.begin(), batters.end(), [&](const Batter &a, const Batter &b) {
        return score(line97(a.player)) < score(line97(b.player));
    });
    const Batter batter = *best;
    batters.erase(best);
    return batter;
}

QVector<Batter> battingOrder(QVector<Batter> batters)
{
    QVector<Batter> order(batters.size());
    QVector<bool> filled(batters.size());
    // Rules for slots past a short lineup are skipped: with 3 batters, the slots 0, 1 and 2 are
    // filled and the home-run and runs-batted-in rules are not used.
    for (const auto &[slot, score] : slotRules())
        if (slot < order.size() && !batters.isEmpty()) {
            order[slot] = takeBest(batters, score);
            filled[slot] = true;
        }
    // The unfilled slots equal the batters left, so takeBest never runs on an empty list; the rest
    // go by most at-bats.
    for (int slot = 0; slot < order.size(); ++slot)
        if (!filled[slot])
            order[slot] = takeBest(batters, [](const BattingCounts &l) { return double(l.atBats); });
    return order;
}

// The regulars of a club at its spots: the largest figures of games first.
QVector<Batter> regulars(QVector<const DatabankPlayer *> hitters, bool designatedHitter)
{
    // Without a designated hitter only the eight field spots are filled; the pitcher is added
    // later in build.
    const int spots = designatedHitter ? BattingSlots : BattingSlots - 1;
    struct Claim {
        qint64 games;
        const DatabankPlayer *player;
        int spot;
    };
    QVector<Claim> claims;
    for (const DatabankPlayer *player : hitters)
        for (int spot = 0; spot < spots; ++spot)
            if (const qint64 games = player->games97[int(fieldSpots[spot].spot)]; games > 0)
                claims.append({games, player, spot});
    std::sort(claims.begin(), claims.end(), [](const Claim &a, const Claim &b) {
        // Claims go by most games at the spot, then most 1997 at-bats, then id and spot ascending,
        // so the heaviest claim is served first.
        return std::tie(b.games, line97(b.player).atBats, a.player->id, a.spot) <
               std::tie(a.games, line97(a.player).atBats, b.player->id, b.spot);
    });
    QVector<const DatabankPlayer *> atSpot(spots);
    for (const Claim &claim : claims)
        if (!atSpot[claim.spot] && hitters.contains(claim.player)) {
            atSpot[claim.spot] = claim.player;
            hitters.removeOne(claim.player);
        }
    std::sort(hitters.begin(), hitters.end(), [](const DatabankPlayer *a, const DatabankPlayer *b) {
        // Unplaced hitters fill the unclaimed spots by most at-bats, then id; a spot stays empty
        // only when the club runs out of hitters.
        return std::tie(line97(b).atBats, a->id) < std::tie(line97(a).atBats, b->id);
    });
    QVector<Batter> batters;
    for (int spot = 0; spot < spots; ++spot) {
        if (!atSpot[spot] && !hitters.isEmpty())
            atSpot[spot] = hitters.takeFirst();
        if (atSpot[spot])
            batters.append({atSpot[spot], QString::fromLatin1(fieldSpots[spot].code)});
    }
    return batters;
}

struct Staff {
    QVector<const DatabankPlayer *> rotation;
    const DatabankPlayer *closer = nullptr;
};

// The closer first, so that a club short of pitchers keeps one for the ninth inning.
Staff staffOf(QVector<const DatabankPlayer *> pitchers)
{
    const auto byMost = [](auto key) {
        // byMost orders by the key descending, then id ascending, so min_element and sort both put
        // the largest key first.
        return [key](const DatabankPlayer *a, const DatabankPlayer *b) {
            return std::tuple(key(pitching97(b)), a->id) < std::tuple(key(pitching97(a)), b->id);
        };
    };
    Staff staff;
    QVector<const DatabankPlayer *> relievers;
    std::copy_if(pitchers.begin(), pitchers.end(), std::back_inserter(relievers),
                 [](const DatabankPlayer *p) { return MasterRows::pitcherRole(*p) == QLatin1String("RP"); });
    if (!relievers.isEmpty()) {
        // The closer is the reliever with the most saves, then the most games in relief (games
        // minus starts).
        staff.closer = *std::min_element(relievers.begin(), relievers.end(), byMost([](const PitchingCounts &l) {
                                             return std::pair(l.saves, l.games - l.starts);
                                         }));
        // The closer is removed before the rotation is chosen, so he never starts; with no
        // relievers, every pitcher can start.
        pitchers.removeOne(staff.closer);
    }
    std::sort(pitchers.begin(), pitchers.end(),
              byMost([](const PitchingCounts &l) { return std::pair(l.starts, l.outs); }));
    staff.rotation = pitchers.mid(0, RotationSize);
    return staff;
}

QString hand(const DatabankPlayer *pitcher, const QString &suffix)
{
    // Any throwing hand other than "L", including an empty one, is written as right-handed.
    return (pitcher->throws == "L" ? QStringLiteral("L") : QStringLiteral("R")) + suffix;
}

}

namespace LineupCards {

ConvertedTable build(const DatabankSeason &season, const QHash<QString, TeamOutlook> &kept, const QString &keptFrom)
{
    QHash<QString, QVector<const DatabankPlayer *>> hittersOf;
    QHash<QString, QVector<const DatabankPlayer *>> pitchersOf;
    // Players are grouped by team98, and a club is looked up by nickname, so a player whose team98
    // matches no club's nickname is not used.
    for (const DatabankPlayer *player : MasterRows::inNameOrder(season, &DatabankPlayer::hits))
        hittersOf[player->team98()] << player;
    for (const DatabankPlayer *player : MasterRows::inNameOrder(season, &DatabankPlayer::pitches))
        pitchersOf[player->team98()] << player;

    static const QStringList battingSlots = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    ConvertedTable table(*TableSchema::find("TEAMPLAT"));
    for (const Team &team : allTeams()) {
        // Each row is labelled with the outlook file's path and the club's key.
        table.addRow(QDir::toNativeSeparators(keptFrom) + ": " + team.key);
        // A club missing from kept gets a default-constructed TeamOutlook.
        const TeamOutlook outlook = kept.value(team.key);
        table.set("Team", team.key);
        table.set("Hitting", outlook.hitting);
        table.set("Pitching", outlook.pitching);
        table.set("Division Rank", outlook.divisionRank);

        // American League clubs use a designated hitter.
        const bool designatedHitter = team.league == Team::League::American;
        const Staff staff = staffOf(pitchersOf.value(team.nickname));
        QVector<Batter> lineup = battingOrder(regulars(hittersOf.value(team.nickname), designatedHitter));
        if (!designatedHitter && !staff.rotation.isEmpty()) {
            // A lineup shorter than nine is padded with empty batters and the first starter bats
            // ninth; with no starters, no pitcher slot is added.
            lineup.resize(BattingSlots);
            lineup.last() = {staff.rotation.first(), QStringLiteral("P")};
        }
        for (int slot = 0; slot < lineup.size(); ++slot)
            if (lineup[slot].player) {
                table.set(battingSlots[slot], MasterRows::lineupName(*lineup[slot].player));
                table.set("POS" + QString::number(slot + 1), lineup[slot].code);
            }
        for (int slot = 0; slot < staff.rotation.size(); ++slot) {
            table.set("SP" + QString::number(slot + 1), MasterRows::lineupName(*staff.rotation[slot]));
            // Starters get "LHP" or "RHP"; the closer, below, gets "LH" or "RH".
            table.set("Starter" + QString::number(slot + 1), hand(staff.rotation[slot], "HP"));
        }
        if (staff.closer) {
            table.set("Closer", MasterRows::lineupName(*staff.closer));
            table.set("Closer1", hand(staff.closer, "H"));
        }
    }
    return table;
}

}

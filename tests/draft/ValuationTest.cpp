#include "draft/LeagueOptions.h"
#include "draft/LeagueValues.h"
#include "draft/SeasonTables.h"
#include "draft/Valuation.h"
#include "schema/Teams.h"

#include <QDir>
#include <QtTest>

#include <numeric>

namespace {

// A league small enough to work by hand: two teams, each with a catcher, a
// first baseman, a utility hitter and a pitcher; $50 a team, half for hitters.
LeagueSettings handLeague()
{
    LeagueSettings league;
    league.teams = 2;
    league.budget = 50'00;
    league.hittersShare = 0.5;
    league.roster = RosterSlots();
    for (Position position : {Position::Catcher, Position::FirstBase, Position::Utility, Position::Pitcher})
        league.roster.set(position, 1);
    return league;
}

PositionSet positions(std::initializer_list<Position> list)
{
    PositionSet set;
    for (Position position : list)
        set.insert(position);
    return set;
}

// Every hitter bats .250 in 400 at-bats without a steal and drives in three
// runs a home run: only home runs and RBI tell them apart, and those two
// alike, so a hitter's total is twice his home-run z.
Player hitter(qint64 row, const QString &last, const PositionSet &eligible, double homeRuns)
{
    Player player{{PlayerTable::Hitters, row, last, "AL", "Yankees", "", 28}, eligible, {}};
    HittingLine &line = player.projection.hitting;
    line.time = 400;
    line.stats[Hitting::Hits] = 100;
    line.stats[Hitting::HomeRuns] = homeRuns;
    line.stats[Hitting::RunsBattedIn] = 3 * homeRuns;
    return player;
}

// Every pitcher throws 180 innings with an ERA of 3.00 and a WHIP of 1.11
// and saves none: only wins tell them apart.
Player pitcher(qint64 row, const QString &team, double wins)
{
    Player player{{PlayerTable::Pitchers, row, "JONES", "BOBBY", team, "SP", 28}, positions({Position::Pitcher}), {}};
    PitchingLine &line = player.projection.pitching;
    line.time = 540;
    line.stats[Pitching::Hits] = 150;
    line.stats[Pitching::Walks] = 50;
    line.stats[Pitching::EarnedRuns] = 60;
    line.stats[Pitching::Wins] = wins;
    return player;
}

const PositionSet catcher = positions({Position::Catcher, Position::Utility});
const PositionSet firstBase = positions({Position::FirstBase, Position::CornerInfield, Position::Utility});
const PositionSet outfield = positions({Position::Outfield, Position::Utility});

// Worked by hand. The first guess over everyone takes the six best hitters
// (30, 24, 20, 16, 12 and 10 home runs) and the two best pitchers; drafting
// by those totals places them all (C 20 and 10, 1B 30 and 16, UT 24 and 12)
// and so settles at once. Over the drafted hitters home runs average 18.667
// with a deviation of 6.896; the replacement levels are the totals of the
// 10-homer catcher (C), the 16-homer first baseman (1B) and the 12-homer
// outfielder (UT). A first baseman's lowest level is UT's, 12 homers.
// $44 is left above the hitters' minimum bids for 44 home runs above
// replacement ($1 + 10, + 0; 18, 4; 12, 0): each homer above his level is
// worth a dollar. The pitchers' wins average 12.5 (deviation 2.5); the
// 10-win pitcher sets the level, and the 15-win one gets all $48 above the
// minimum bids.
struct HandCase {
    Player player;
    std::optional<Position> slot;
    Cents dollars;
};
const QList<HandCase> handCases = {
        {hitter(1, "C1", catcher, 20), Position::Catcher, 11'00},
        {hitter(2, "C2", catcher, 10), Position::Catcher, 1'00},
        {hitter(3, "C3", catcher, 4), std::nullopt, -5'00},
        {hitter(4, "F1", firstBase, 30), Position::FirstBase, 19'00},
        {hitter(5, "F2", firstBase, 16), Position::FirstBase, 5'00},
        {hitter(6, "F3", firstBase, 6), std::nullopt, -5'00},
        {hitter(7, "O1", outfield, 24), Position::Utility, 13'00},
        {hitter(8, "O2", outfield, 12), Position::Utility, 1'00},
        {hitter(9, "O3", outfield, 2), std::nullopt, -9'00},
        // Two pitchers of the same name, told apart by their records.
        {pitcher(1, "Mets", 15), Position::Pitcher, 49'00},
        {pitcher(2, "Rockies", 10), Position::Pitcher, 1'00},
        {pitcher(3, "Cubs", 5), std::nullopt, -47'00},
};

QVector<Player> handPlayers()
{
    QVector<Player> players;
    for (const HandCase &c : handCases)
        players << c.player;
    return players;
}

Cents sumDollars(const LeagueValues &values, bool pitchers, bool drafted = true)
{
    Cents sum = 0;
    for (int i = 0; i < values.players.size(); ++i)
        if (values.players[i].isPitcher() == pitchers && values.valuation.values[i].drafted() == drafted)
            sum += values.valuation.values[i].dollars;
    return sum;
}

}

class ValuationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void handWorkedLeague();
    void poolTooSmall_data();
    void poolTooSmall();
    void demoSeasonInvariants_data();
    void demoSeasonInvariants();

private:
    SeasonTables m_demo;
};

void ValuationTest::initTestCase()
{
    const QDir share(qEnvironmentVariable("QUILLOMET_TEST_SHARE"));
    try {
        m_demo = SeasonTables::read(share.filePath("Baseball/BTRMAST.DB"), share.filePath("Baseball/PITMAST.DB"));
    } catch (const Failure &failure) {
        QFAIL(qPrintable(failure.text()));
    }
    QVERIFY(m_demo.hitters.size() + m_demo.pitchers.size() > 1000);
}

void ValuationTest::handWorkedLeague()
{
    const LeagueSettings league = handLeague();
    QVERIFY(league.problems().isEmpty());
    const Valuation valuation = Valuation::of(handPlayers(), league);
    QVERIFY(valuation.settled());
    QCOMPARE(valuation.rounds, 1);
    const double deviation = std::sqrt(2376.0 / 6 - std::pow(112.0 / 6, 2));
    const auto level = [&](double homeRuns) { return 2 * (homeRuns - 112.0 / 6) / deviation; };
    QCOMPARE(*valuation.replacementLevel[positionIndex(Position::Catcher)], level(10));
    QCOMPARE(*valuation.replacementLevel[positionIndex(Position::FirstBase)], level(16));
    QCOMPARE(*valuation.replacementLevel[positionIndex(Position::Utility)], level(12));
    QCOMPARE(*valuation.replacementLevel[positionIndex(Position::Pitcher)], -1.0);
    QVERIFY(!valuation.replacementLevel[positionIndex(Position::CornerInfield)]);
    for (int i = 0; i < handCases.size(); ++i) {
        const QString who = handCases[i].player.key.lastName + QString::number(handCases[i].player.key.row);
        QVERIFY2(valuation.values[i].slot == handCases[i].slot, qPrintable(who));
        QVERIFY2(valuation.values[i].dollars == handCases[i].dollars,
                 qPrintable(QStringLiteral("%1: %2").arg(who, dollarText(valuation.values[i].dollars))));
    }
}

void ValuationTest::poolTooSmall_data()
{
    QTest::addColumn<QString>("roster");
    QTest::addColumn<int>("teams");
    QTest::addColumn<QString>("message");
    QTest::newRow("too few hitters")
            << "C=1,1B=1,UT=1,P=1" << 4
            << "pool mixed: the pool has 9 hitters, too few for the 12 hitter slots (4 teams × 3)";
    QTest::newRow("too few catchers") << "C=2,UT=1,P=1" << 2
                                      << "pool mixed: the pool has 3 players who can play C, too few for the 4 C slots "
                                         "(2 teams × 2)";
    QTest::newRow("too few pitchers") << "C=1,1B=1,UT=1,P=2" << 2
                                      << "pool mixed: the pool has 3 pitchers, too few for the 4 P slots (2 teams × 2)";
}

void ValuationTest::poolTooSmall()
{
    QFETCH(QString, roster);
    QFETCH(int, teams);
    QFETCH(QString, message);
    LeagueSettings league = handLeague();
    league.teams = teams;
    QVERIFY(leagueOption("roster")->read(league, roster).isEmpty());
    try {
        Valuation::of(handPlayers(), league);
        QFAIL("the pool was big enough");
    } catch (const PoolTooSmall &tooSmall) {
        QCOMPARE(tooSmall.text(), message);
    }
}

void ValuationTest::demoSeasonInvariants_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("default league") << QStringList();
    QTest::newRow("AL only") << QStringList{"pool", "AL"};
    QTest::newRow("NL only, 10 teams, 5x5") << QStringList{"pool", "NL", "teams", "10", "categories", "5x5"};
    QTest::newRow("odd money, one catcher") << QStringList{
            "budget", "261.37",      "minimum-bid", "0.50",   "hitters-share",
            "0.6129", "eligibility", "10",          "roster", "C=1,1B=1,2B=1,3B=1,SS=1,CI=1,MI=1,OF=3,UT=2,P=10"};
}

void ValuationTest::demoSeasonInvariants()
{
    QFETCH(QStringList, settings);
    LeagueSettings league;
    for (int i = 0; i + 1 < settings.size(); i += 2)
        QVERIFY(leagueOption(settings[i])->read(league, settings[i + 1]).isEmpty());
    QVERIFY(league.problems().isEmpty());
    const LeagueValues values = LeagueValues::of(m_demo, league);
    const Valuation &valuation = values.valuation;
    QVERIFY(valuation.settled());

    // The drafted pool's dollars add up to the league's money, the hitters' to their share, to the cent.
    QCOMPARE(sumDollars(values, false) + sumDollars(values, true), Cents(league.teams) * league.budget);
    QCOMPARE(sumDollars(values, false), std::llround(league.hittersShare * league.teams * league.budget));

    // Every team's slots are filled, and by players eligible there.
    std::array<int, PositionCount> placed{};
    std::array<int, PositionCount> lastPlaced;
    lastPlaced.fill(-1);
    for (int i = 0; i < values.players.size(); ++i) {
        const PlayerValue &value = valuation.values[i];
        if (!value.drafted())
            continue;
        QVERIFY(values.players[i].eligible.contains(*value.slot));
        int &last = lastPlaced[positionIndex(*value.slot)];
        if (last < 0 || value.total <= valuation.values[last].total)
            last = i;
        ++placed[positionIndex(*value.slot)];
    }
    for (Position position : allPositions)
        QCOMPARE(placed[positionIndex(position)], league.teams * league.roster.at(position));

    // The drafted cost at least the minimum bid, the rest less.
    for (int i = 0; i < values.players.size(); ++i) {
        const PlayerValue &value = valuation.values[i];
        QVERIFY2(value.drafted() ? value.dollars >= league.minimumBid : value.dollars < league.minimumBid,
                 qPrintable(values.players[i].key.lastName));
    }
    // The last player placed at a position is worth the minimum when that
    // position's level is the lowest of his; the last hitter and pitcher
    // drafted always are.
    int lowestLevels = 0;
    for (Position position : allPositions) {
        const int last = lastPlaced[positionIndex(position)];
        if (last < 0)
            continue;
        const double level = *valuation.replacementLevel[positionIndex(position)];
        QCOMPARE(level, valuation.values[last].total);
        bool lowest = true;
        for (Position other : allPositions)
            if (values.players[last].eligible.contains(other) && valuation.replacementLevel[positionIndex(other)])
                lowest = lowest && level <= *valuation.replacementLevel[positionIndex(other)];
        if (lowest) {
            QCOMPARE(valuation.values[last].dollars, league.minimumBid);
            ++lowestLevels;
        }
    }
    QVERIFY(lowestLevels >= 2);

    // The pool holds the players of the league's clubs, and each player once.
    QSet<QPair<int, qint64>> records;
    for (const Player &player : values.players) {
        const Team *team = teamByNickname(player.key.team);
        QVERIFY(team);
        if (league.pool != PlayerPool::Mixed)
            QCOMPARE(team->league == Team::League::American, league.pool == PlayerPool::American);
        records.insert({int(player.key.table), player.key.row});
    }
    QCOMPARE(records.size(), values.players.size());
}

QTEST_GUILESS_MAIN(ValuationTest)
#include "ValuationTest.moc"

/*
 * Checks hitter and pitcher projections against figures worked by hand, the reading of box-score
 * innings as outs, the keeping apart of two players with the same name, and the failure when a
 * table lacks a field. initTestCase writes the test players into a temporary folder and reads them
 * back once into m_tables, which every row of projectsAsWorkedByHand then shares. Each of those
 * rows names a player by last name and a Figure, and figure() picks that one number out of the
 * projected line. The namesake and missing-field tests write their own tables into their own
 * folders, so m_tables and its files stay as written.
 */
#include "PlayerTables.h"

#include "draft/Projection.h"
#include "draft/SeasonTables.h"
#include "platform/Failure.h"
#include "platform/db/TableConnection.h"
#include "schema/TableSchema.h"

#include <QTemporaryDir>
#include <QtTest>

using PlayerTables::BattingSeason;
using PlayerTables::PitchingSeason;

namespace {

// The expected figures below were worked out from the method's formulas by
// hand (a calculator and these lines). For example the hitter without a
// season: the league's home-run rate is 39/1135 in 1997, 26/760 in 1996 and
// 23/660 in 1995 (HR over AB + BB of all the hitters), weighted 5/4/3:
// 0.0344328 per plate appearance; with no age, no change; over 200 plate
// appearances, 6.8866 home runs.
const QList<QVariantMap> hitters = {
        // Full time, at his peak; 1995 cut short by the strike, 1994 not weighed at all.
        PlayerTables::hitter("FULTON", "AL", "OF", "Yankees", 29,
                             {BattingSeason{550, 160, 30, 3, 25, 90, 95, 10, 4, 60},
                              BattingSeason{540, 150, 28, 2, 22, 85, 88, 8, 3, 55},
                              BattingSeason{480, 135, 25, 1, 20, 70, 75, 6, 2, 50},
                              BattingSeason{420, 130, 25, 1, 60, 80, 90, 40, 2, 40}}),
        // A part-timer of 35.
        PlayerTables::hitter("PARTON", "BO", "1B", "Mets", 35,
                             {BattingSeason{180, 45, 8, 0, 6, 20, 25, 1, 1, 20},
                              BattingSeason{150, 40, 7, 1, 4, 18, 20, 0, 0, 15},
                              BattingSeason{120, 30, 5, 0, 3, 12, 14, 0, 1, 10}}),
        // A rookie of 24 with one season.
        PlayerTables::hitter("ROOKE", "CY", "SS", "Red Sox", 24, {BattingSeason{300, 80, 15, 4, 8, 45, 30, 15, 5, 25}}),
        // No playing time, no age.
        PlayerTables::hitter("NOBODY", "DEE", "C", "Twins", QVariant()),
};

// Innings use box-score notation, where the digit after the point counts thirds: 200.1 is 200
// innings and one out.
const QList<QVariantMap> pitchers = {
        PlayerTables::pitcher("ACE", "ART", "SP", "Braves", 29,
                              {PitchingSeason{200.1, 180, 50, 70, 180, 15, 0},
                               PitchingSeason{180.2, 170, 55, 75, 160, 12, 0},
                               PitchingSeason{150.0, 140, 40, 60, 120, 10, 0}}),
        PlayerTables::pitcher(
                "CLOSER", "CAL", "RP", "Cubs", 35,
                {PitchingSeason{60.2, 50, 20, 20, 70, 3, 35}, PitchingSeason{70.1, 60, 25, 25, 75, 4, 30}}),
        PlayerTables::pitcher("KIDD", "KIP", "SP", "Orioles", 24, {PitchingSeason{30.1, 35, 15, 18, 20, 1, 0}}),
};

// The order here must match figureNames, because a row's name is looked up there by the
// enumerator's value.
enum class Figure {
    PlateAppearances,
    AtBats,
    Hits,
    HomeRuns,
    StolenBases,
    CaughtStealing,
    Average,
    Outs,
    EarnedRuns,
    Strikeouts,
    Wins,
    Saves,
    EarnedRunAverage,
    Whip
};

// One name per Figure, in the enum's order; a Figure added without a name here would index past
// the array when rows are named.
const char *const figureNames[] = {"PA",   "AB", "H",  "HR", "SB", "CS",  "AVG",
                                   "outs", "ER", "SO", "W",  "SV", "ERA", "WHIP"};

// Counts are read by indexing the line's stats with a Hitting or Pitching field; plate
// appearances, at-bats, average, outs, ERA and WHIP come from the line's own methods.
double figure(const ProjectedLine &line, Figure which)
{
    const HittingLine &h = line.hitting;
    const PitchingLine &p = line.pitching;
    switch (which) {
    case Figure::PlateAppearances: return h.plateAppearances();
    case Figure::AtBats: return h.atBats();
    case Figure::Hits: return h[Hitting::Hits];
    case Figure::HomeRuns: return h[Hitting::HomeRuns];
    case Figure::StolenBases: return h[Hitting::StolenBases];
    case Figure::CaughtStealing: return h[Hitting::CaughtStealing];
    case Figure::Average: return h.average();
    case Figure::Outs: return p.outs();
    case Figure::EarnedRuns: return p[Pitching::EarnedRuns];
    case Figure::Strikeouts: return p[Pitching::Strikeouts];
    case Figure::Wins: return p[Pitching::Wins];
    case Figure::Saves: return p[Pitching::Saves];
    case Figure::EarnedRunAverage: return p.earnedRunAverage();
    case Figure::Whip: return p.walksAndHitsPerInning();
    }
    // Every enumerator returns inside the switch, so this is reached only for a value outside the
    // enum.
    return 0;
}

}

class ProjectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void projectsAsWorkedByHand_data();
    void projectsAsWorkedByHand();
    void inningsReadAsThirds_data();
    void inningsReadAsThirds();
    void namesakesStayApart();
    void missingFieldFails();

private:
    // Lives as long as the test object, so the tables written by initTestCase stay on disk for the
    // whole run.
    QTemporaryDir m_folder;
    SeasonTables m_tables;
};

// The size checks make a record lost in reading fail here, rather than later as a projection of an
// empty line.
void ProjectionTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    PlayerTables::write(m_folder.path(), hitters, pitchers);
    m_tables = SeasonTables::read(m_folder.filePath("BTRMAST.DB"), m_folder.filePath("PITMAST.DB"));
    QCOMPARE(m_tables.hitters.size(), hitters.size());
    QCOMPARE(m_tables.pitchers.size(), pitchers.size());
}

void ProjectionTest::projectsAsWorkedByHand_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<Figure>("which");
    QTest::addColumn<double>("expected");
    // The expected figures are given to four decimal places, or six for an average.
    const struct {
        const char *player;
        Figure which;
        double expected;
    } cases[] = {
            {"FULTON", Figure::PlateAppearances, 564.5},
            {"FULTON", Figure::AtBats, 510.9060},
            {"FULTON", Figure::Hits, 144.5981},
            {"FULTON", Figure::HomeRuns, 21.5845},
            {"FULTON", Figure::StolenBases, 8.1514},
            {"FULTON", Figure::CaughtStealing, 3.1202},
            {"FULTON", Figure::Average, 0.283020},
            {"PARTON", Figure::PlateAppearances, 316.5},
            {"PARTON", Figure::Hits, 74.1762},
            {"PARTON", Figure::HomeRuns, 9.2080},
            {"PARTON", Figure::CaughtStealing, 1.5590},
            {"ROOKE", Figure::PlateAppearances, 362.5},
            {"ROOKE", Figure::HomeRuns, 10.7365},
            {"ROOKE", Figure::StolenBases, 13.5458},
            {"ROOKE", Figure::CaughtStealing, 4.4317},
            {"NOBODY", Figure::PlateAppearances, 200},
            {"NOBODY", Figure::HomeRuns, 6.8866},
            {"NOBODY", Figure::Average, 0.275830},
            {"ACE", Figure::Outs, 534.7},
            {"ACE", Figure::EarnedRuns, 67.4145},
            {"ACE", Figure::Strikeouts, 157.6370},
            {"ACE", Figure::Wins, 12.5418},
            {"ACE", Figure::EarnedRunAverage, 3.4041},
            {"ACE", Figure::Whip, 1.1894},
            {"CLOSER", Figure::Outs, 187.1},
            {"CLOSER", Figure::EarnedRuns, 22.4315},
            {"CLOSER", Figure::Saves, 24.2825},
            {"KIDD", Figure::Outs, 225.5},
            {"KIDD", Figure::Strikeouts, 63.3783},
            {"KIDD", Figure::EarnedRunAverage, 4.0262},
    };
    // A row is named by player and figure, e.g. "FULTON HR", so a failure shows whose number went
    // wrong.
    for (const auto &c : cases)
        QTest::addRow("%s %s", c.player, figureNames[int(c.which)]) << QString(c.player) << c.which << c.expected;
}

void ProjectionTest::projectsAsWorkedByHand()
{
    QFETCH(QString, player);
    QFETCH(Figure, which);
    QFETCH(double, expected);
    ProjectedLine line;
    // Both tables are scanned, so a name found among hitters fills the hitting line and one found
    // among pitchers fills the pitching line. Each projection is built over its whole table,
    // because the league rates it uses come from every player of that kind.
    for (const HitterRecord &hitter : m_tables.hitters)
        if (hitter.key.lastName == player)
            line.hitting = HitterProjection(m_tables.hitters).project(hitter);
    for (const PitcherRecord &pitcher : m_tables.pitchers)
        if (pitcher.key.lastName == player)
            line.pitching = PitcherProjection(m_tables.pitchers).project(pitcher);
    const double found = figure(line, which);
    // The tolerance is relative above 1 and absolute below it. For FULTON's 564.5 plate
    // appearances it allows 0.05645; for an average of 0.283020 it allows 0.0001.
    QVERIFY2(qAbs(found - expected) <= 1e-4 * qMax(1.0, qAbs(expected)),
             qPrintable(QStringLiteral("%1, expected %2").arg(found, 0, 'f', 6).arg(expected)));
}

// Whole innings give three outs each, and the digit after the point adds outs: 200.1 is 600 + 1 =
// 601, and 180.2 is 540 + 2 = 542. The last two rows expect a decimal share to land on the nearest
// third: 180.67 gives 542, and 10.333 gives 31.
void ProjectionTest::inningsReadAsThirds_data()
{
    QTest::addColumn<double>("innings");
    QTest::addColumn<int>("outs");
    QTest::newRow("whole") << 150.0 << 450;
    QTest::newRow("one third") << 200.1 << 601;
    QTest::newRow("two thirds") << 180.2 << 542;
    QTest::newRow("a single out") << 0.1 << 1;
    QTest::newRow("decimal share of an inning") << 180.67 << 542;
    QTest::newRow("one third as a decimal") << 10.333 << 31;
}

void ProjectionTest::inningsReadAsThirds()
{
    QFETCH(double, innings);
    QFETCH(int, outs);
    QCOMPARE(outsFromInnings(innings), outs);
}

// The two pitchers share last and first name but differ in team, position and age. The shared
// hitters are written too, so the hitters' table is complete.
void ProjectionTest::namesakesStayApart()
{
    QTemporaryDir folder;
    const QList<QVariantMap> twins = {
            PlayerTables::pitcher("JONES", "BOBBY", "SP", "Mets", 28, {PitchingSeason{193.1, 177, 63, 69, 125, 15, 0}}),
            PlayerTables::pitcher("JONES", "BOBBY", "RP", "Rockies", 25, {PitchingSeason{19.1, 30, 12, 18, 5, 1, 0}}),
    };
    PlayerTables::write(folder.path(), hitters, twins);
    const SeasonTables tables = SeasonTables::read(folder.filePath("BTRMAST.DB"), folder.filePath("PITMAST.DB"));
    QCOMPARE(tables.pitchers.size(), 2);
    const PlayerKey &first = tables.pitchers[0].key;
    const PlayerKey &second = tables.pitchers[1].key;
    QVERIFY(first.row != second.row);
    QCOMPARE(first.team, QStringLiteral("Mets"));
    QCOMPARE(second.team, QStringLiteral("Rockies"));
    // 193.1 innings are 579 + 1 = 580 outs, and 19.1 innings are 57 + 1 = 58.
    QCOMPARE(tables.pitchers[0].seasons[0].outs(), 580.0);
    QCOMPARE(tables.pitchers[1].seasons[0].outs(), 58.0);

    // Found again after the rows changed (a new import), each as himself.
    QVector<Player> players;
    for (const PitcherRecord &pitcher : tables.pitchers)
        players << Player{pitcher.key, {}, {}};
    // Swapping the order and moving every row by 100 mimics a new import. The lookup must then
    // succeed on the key's other fields: the first pitcher is now at index 1.
    std::swap(players[0], players[1]);
    for (Player &player : players)
        player.key.row += 100;
    QCOMPARE(findPlayer(players, first), 1);
    QCOMPARE(findPlayer(players, second), 0);
    // A copy that differs only in age must not be found, so age is among the fields the lookup
    // compares.
    PlayerKey stranger = first;
    stranger.age = 40;
    QCOMPARE(findPlayer(players, stranger), -1);
}

void ProjectionTest::missingFieldFails()
{
    // A fresh folder, so dropping the column leaves the files behind m_tables untouched.
    QTemporaryDir folder;
    PlayerTables::write(folder.path(), hitters, pitchers);
    const QString path = folder.filePath("BTRMAST.DB");
    {
        TableConnection table(path, TableConnection::Mode::ReadWrite);
        table.run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table.table(), table.column("CT_97")));
    }
    try {
        SeasonTables::read(path, folder.filePath("PITMAST.DB"));
        // Reached only if read returns without throwing.
        QFAIL("a table without CT_97 was read");
    } catch (const Failure &failure) {
        // The failure's text must name both the file and the missing field.
        QVERIFY2(failure.text().contains(path) && failure.text().contains("CT_97"), qPrintable(failure.text()));
    }
}

// QTEST_GUILESS_MAIN supplies a main without a GUI application. The moc include provides the
// meta-object code for a QObject class declared in this .cpp.
QTEST_GUILESS_MAIN(ProjectionTest)
#include "ProjectionTest.moc"

/*
 * Checks league settings as a user gives them, one setting at a time and as a whole league file.
 * An option found by its name reads a text and returns an empty string when it takes it, or else a
 * reason. problems() then judges the settings as a whole, so a value can parse and still be
 * refused when set against the others. show gives the text a setting is kept as after reading.
 * LeagueFile::read fills the settings from a file, keeps what the file leaves out, and returns its
 * problems with the file's path.
 */
#include "draft/LeagueFile.h"
#include "draft/LeagueOptions.h"
#include "draft/LeagueSettings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The settings after one setting is read from its text, and the problems
// found: the reading's reason, else those of the settings as a whole.
QStringList problemsAfter(const QString &name, const QString &text, LeagueSettings &league)
{
    const QString reason = leagueOption(name)->read(league, text);
    // A refused text gives just its reason; an accepted one gives every problem of the league it
    // leaves.
    return reason.isEmpty() ? league.problems() : QStringList{reason};
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}

class LeagueSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsAreSound();
    void badSettingRefused_data();
    void badSettingRefused();
    void settingRead_data();
    void settingRead();
    void leagueFileRead();
    void leagueFileProblems_data();
    void leagueFileProblems();
};

void LeagueSettingsTest::defaultsAreSound()
{
    const LeagueSettings league;
    // The defaults must pass the whole-settings check with no problem at all.
    QVERIFY(league.problems().isEmpty());
    QCOMPARE(league.roster.text(), QStringLiteral("C=2,1B=1,2B=1,3B=1,SS=1,CI=1,MI=1,OF=5,UT=1,P=9"));
    // 2 + 1 + 1 + 1 + 1 + 1 + 1 + 5 + 1 + 9 = 23 slots a team.
    QCOMPARE(league.roster.size(), 23);
    // With 12 teams at $260 the pot is $3120; 65% of it, $2028, goes to hitters and the remaining
    // $1092 to pitchers.
    QCOMPARE(league.hittersMoney(), Cents(2028'00));
    QCOMPARE(league.pitchersMoney(), Cents(1092'00));
}

void LeagueSettingsTest::badSettingRefused_data()
{
    // Worked numbers of the cases: a minimum bid of $12 × 23 slots is $276, over the default $260
    // budget; a share of 1% of $3120 leaves $31.20 for the 12 × 14 = 168 hitter slots, and 99%
    // leaves the same $31.20 for the 12 × 9 = 108 pitcher slots.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    // Each case holds the row's name, the option, the text given and the one problem expected. A
    // text that does not parse gets a reason about the text alone; one that parses but cannot
    // stand gets the setting's name and value first. 99% shows as 0.99, C and c count as the same
    // position, and 260.005 is refused for being finer than a cent.
    const struct {
        const char *row, *name, *text, *problem;
    } cases[] = {
            {"one team", "teams", "1", "teams 1: a league needs at least 2 teams and has at most 1000"},
            {"teams in words", "teams", "twelve", "'twelve' is not a whole number"},
            {"budget below the minimum bids", "budget", "20",
             "budget $20: less than the minimum bid of $1 for each of the 23 roster slots ($23)"},
            {"minimum bid above the budget's share", "minimum-bid", "12",
             "budget $260: less than the minimum bid of $12 for each of the 23 roster slots ($276)"},
            {"budget in words", "budget", "lots", "'lots' is not an amount of dollars, as 260 or 260.50"},
            {"budget with a tenth of a cent", "budget", "260.005",
             "'260.005' is not an amount of dollars, as 260 or 260.50"},
            {"no pitcher slot", "roster", "C=2,OF=5",
             "roster C=2,OF=5: no pitcher slot; a team needs at least one hitter and one pitcher"},
            {"no hitter slot", "roster", "P=9",
             "roster P=9: no hitter slot; a team needs at least one hitter and one pitcher"},
            {"unknown position", "roster", "C=2,DH=1,P=9",
             "unknown position 'DH'; the positions are C 1B 2B 3B SS CI MI OF UT P"},
            {"position twice", "roster", "C=2,c=1,P=9", "C is given twice"},
            {"slot without a count", "roster", "C2,P=9", "'C2' is not POSITION=COUNT, as C=2"},
            {"negative slots", "roster", "C=-1,P=9", "roster C=-1,P=9: from 0 to 100 slots a position"},
            {"share above 1", "hitters-share", "1.5", "hitters-share 1.5: outside 0 to 1"},
            {"share below 0", "hitters-share", "-0.1", "hitters-share -0.1: outside 0 to 1"},
            {"share in words", "hitters-share", "most", "'most' is not a number, as 0.65 or 65%"},
            {"share too small for the hitters", "hitters-share", "0.01",
             "hitters-share 0.01: leaves $31.20 for the 168 hitter slots, less than the minimum bid of $1 each"},
            {"share too large for the pitchers", "hitters-share", "99%",
             "hitters-share 0.99: leaves $31.20 for the 108 pitcher slots, less than the minimum bid of $1 each"},
            {"unknown category set", "categories", "6x6", "unknown category set '6x6'; use 4x4 or 5x5"},
            {"unknown pool", "pool", "AA", "unknown pool 'AA'; use mixed, AL or NL"},
            {"no games", "eligibility", "0", "eligibility 0: a hitter needs at least 1 game at a position"},
    };
    // Each case becomes a data row named after it.
    for (const auto &c : cases)
        QTest::newRow(c.row) << c.name << c.text << c.problem;
}

void LeagueSettingsTest::badSettingRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    LeagueSettings league;
    // Exactly one problem must come back.
    QCOMPARE(problemsAfter(name, text, league), QStringList{problem});
}

void LeagueSettingsTest::settingRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Each row gives an accepted text and the form show returns for it: small letters or capitals,
    // a dollar sign, a percentage and blanks are all taken, and an amount is shown with two
    // decimals, as $261.5 becomes 261.50.
    QTest::newRow("pool in small letters") << "pool"
                                           << "al"
                                           << "AL";
    QTest::newRow("category set in capitals") << "categories"
                                              << "5X5"
                                              << "5x5";
    QTest::newRow("budget with a dollar sign") << "budget"
                                               << "$261.5"
                                               << "261.50";
    QTest::newRow("share as a percentage") << "hitters-share"
                                           << "70%"
                                           << "0.7";
    QTest::newRow("roster with blanks") << "roster"
                                        << " c = 1, OF=3 ,P=10 "
                                        << "C=1,OF=3,P=10";
    // Option names are matched regardless of case.
    QTest::newRow("option name in capitals") << "TEAMS"
                                             << "10"
                                             << "10";
}

void LeagueSettingsTest::settingRead()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    LeagueSettings league;
    const LeagueOption *option = leagueOption(name);
    QVERIFY(option);
    // An empty reason means the text was taken.
    QCOMPARE(option->read(league, text), QString());
    QCOMPARE(option->show(league), shown);
    // Each accepted value must also leave the league with no problem.
    QVERIFY(league.problems().isEmpty());
}

void LeagueSettingsTest::leagueFileRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("office.ini");
    // Lines starting with # or ; are comments, and blanks around the equals sign are allowed.
    QVERIFY(writeText(path, "# our office league\n"
                            "; ten teams, National League only\n"
                            "teams = 10\n"
                            "pool = NL\n"
                            "categories = 5x5\n"
                            "roster = C=1,1B=1,2B=1,3B=1,SS=1,CI=1,MI=1,OF=5,UT=2,P=10\n"
                            "hitters-share = 0.7\n"));
    LeagueSettings league;
    // An empty list means the file was read without a problem.
    QCOMPARE(LeagueFile::read(path, league), QStringList());
    QCOMPARE(league.teams, 10);
    QCOMPARE(league.pool, PlayerPool::National);
    QCOMPARE(league.categories, CategorySet::FiveByFive);
    QCOMPARE(league.roster.text(), QStringLiteral("C=1,1B=1,2B=1,3B=1,SS=1,CI=1,MI=1,OF=5,UT=2,P=10"));
    QCOMPARE(league.hittersShare, 0.7);
    // budget is not in the file, so it keeps its default.
    QCOMPARE(league.budget, LeagueSettings().budget); // not in the file: kept
}

void LeagueSettingsTest::leagueFileProblems_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem"); // %1 is the file
    // Only the unknown key is reported; the good teams line before it raises nothing.
    QTest::newRow("unknown key") << QByteArray("teams = 10\nteems = 12\n")
                                 << "%1: unknown setting 'teems'; the settings are teams budget minimum-bid pool "
                                    "categories roster hitters-share eligibility";
    QTest::newRow("bad value") << QByteArray("teams = ten\n") << "%1: teams: 'ten' is not a whole number";
    QTest::newRow("no such file") << QByteArray() << "Cannot open file %1: no such file";
}

void LeagueSettingsTest::leagueFileProblems()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString path = folder.filePath("league.ini");
    // Writing is skipped for an empty text, so the "no such file" row reads a path that was never
    // created.
    if (!text.isEmpty())
        QVERIFY(writeText(path, text));
    LeagueSettings league;
    // %1 in the expected problem becomes the file's path.
    QCOMPARE(LeagueFile::read(path, league), QStringList{problem.arg(path)});
}

QTEST_GUILESS_MAIN(LeagueSettingsTest)
#include "LeagueSettingsTest.moc"

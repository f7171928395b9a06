/*
 * Reads the databank's season files into a DatabankSeason: the clubs from Teams.csv, each player's
 * batting and pitching stints, his games at each spot, then his name, age and hands. read() runs
 * these steps in a fixed order, because clubOf() needs the clubs read first and readPeople() only
 * looks up the players that the earlier steps kept. It stops at the first step that files a
 * problem. Players are keyed by the bytes of playerID, and each file is checked for every season
 * the cards need.
 */
#include "tools/tables/DatabankReader.h"

#include "schema/Teams.h"
#include "tools/tables/CsvValues.h"
#include "tools/tables/DatabankFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// The columns every season file begins with, in the order asked for.
enum KeyColumn { PlayerId, Year, Stint, TeamId, KeyColumnCount };
// In the order of KeyColumn, so that PlayerId, Year, Stint and TeamId are places 0 to 3 in every
// file opened with these names first.
const QStringList keyColumns = {"playerID", "yearID", "stint", "teamID"};

// A header name paired with the member of the counts that its value goes to.
template <typename Counts>
using CountColumns = QVector<QPair<QString, qint64 Counts::*>>;

const CountColumns<BattingCounts> battingColumns = {
    {"G", &BattingCounts::games},     {"AB", &BattingCounts::atBats},  {"R", &BattingCounts::runs},
    {"H", &BattingCounts::hits},      {"2B", &BattingCounts::doubles}, {"3B", &BattingCounts::triples},
    {"HR", &BattingCounts::homeRuns}, {"RBI", &BattingCounts::rbi},    {"SB", &BattingCounts::steals},
    {"CS", &BattingCounts::caught},   {"BB", &BattingCounts::walks},
};

const CountColumns<PitchingCounts> pitchingColumns = {
    {"W", &PitchingCounts::wins},        {"L", &PitchingCounts::losses},      {"G", &PitchingCounts::games},
    {"GS", &PitchingCounts::starts},     {"SV", &PitchingCounts::saves},      {"IPouts", &PitchingCounts::outs},
    {"H", &PitchingCounts::hits},        {"ER", &PitchingCounts::earnedRuns}, {"BB", &PitchingCounts::walks},
    {"SO", &PitchingCounts::strikeouts}, {"R", &PitchingCounts::runs},
};

// Appearances.csv: games at each spot, and in the outfield as a whole.
const QVector<QPair<QString, Spot>> appearanceSpots = {
    {"G_c", Spot::Catcher}, {"G_1b", Spot::First}, {"G_2b", Spot::Second},
    {"G_3b", Spot::Third},  {"G_ss", Spot::Short}, {"G_lf", Spot::Left},
    {"G_cf", Spot::Centre}, {"G_rf", Spot::Right}, {"G_dh", Spot::Designated},
};

// Fielding.csv and FieldingOFsplit.csv name the spot in POS.
const QHash<QString, Spot> fieldingSpots = {
    {"C", Spot::Catcher}, {"1B", Spot::First}, {"2B", Spot::Second}, {"3B", Spot::Third},
    {"SS", Spot::Short},  {"LF", Spot::Left},  {"CF", Spot::Centre}, {"RF", Spot::Right},
};

// The day the 1998 season opened, on which a player's age is given.
constexpr int OpeningMonth = 3;
constexpr int OpeningDay = 31;

// A nickname Teams.csv writes another way.
const QHash<QString, QString> nicknameAliases = {{"Athletics", "A's"}};

QString yearList(const QList<int> &years)
{
    QStringList texts;
    for (const int year : years)
        texts << QString::number(year);
    return texts.join(", ");
}

template <typename Counts>
Counts readCounts(DatabankFile &file, const CountColumns<Counts> &columns)
{
    // The count columns follow the four key columns, so the column at index 0 ("G" for batting) is
    // read at place 4. Each value goes through DatabankFile::count, so a bad one becomes a problem
    // and reads 0.
    Counts counts;
    for (int column = 0; column < columns.size(); ++column)
        counts.*columns[column].second = file.count(KeyColumnCount + column);
    return counts;
}

template <typename Counts>
QStringList columnNames(const CountColumns<Counts> &columns)
{
    // Key columns first, then the counts in list order, which is what readCounts relies on.
    QStringList names = keyColumns;
    for (const auto &column : columns)
        names << column.first;
    return names;
}

}

DatabankReader::DatabankReader(QString folder, ConversionProblems &problems)
    : m_folder(std::move(folder)), m_problems(problems)
{}

const Team *DatabankReader::clubNamed(const QString &name)
{
    // A name "X Y Z" matches a club whose nickname is "Y Z" or "Z". A name whose last word is
    // "Athletics" matches the club nicknamed "A's" through the aliases. The first matching club of
    // allTeams() wins; none gives nullptr.
    const QString last = name.section(' ', -1);
    for (const Team &team : allTeams())
        if (name.endsWith(' ' + team.nickname) || nicknameAliases.value(last) == team.nickname)
            return &team;
    return nullptr;
}

DatabankSeason DatabankReader::read()
{
    // A file found wrong is told alone: what the files after it would say follows from it.
    const std::function<void()> steps[] = {
        [this] { readTeams(); },
        [this] { readBatting(); },
        [this] { readPitching(); },
        [this] {
            // Appearances.csv, when present, gives every spot on its own; without it, the spots
            // come from Fielding.csv and then the outfield split.
            if (!file("appearances.csv").isEmpty())
                return readAppearances();
            readFielding(file("fielding.csv"), false);
            readFielding(file("fieldingofsplit.csv"), true);
        },
        [this] {
            // Dropped before People.csv is read, so only the players the cards keep are named or
            // reported as unnamed.
            dropPlayersOutside1997();
            readPeople();
        },
    };
    if (!findFiles())
        return {};
    for (const auto &step : steps) {
        step();
        // A step that filed any problem ends the read with an empty season; m_season is moved out
        // only when every step passed.
        if (!m_problems.isEmpty())
            return {};
    }
    return std::move(m_season);
}

QString DatabankReader::file(const QString &name) const { return m_files.value(name); }

bool DatabankReader::findFiles()
{
    QDir folder(m_folder);
    if (!folder.exists()) {
        m_problems.add(m_folder, 0, {}, "no such folder");
        return false;
    }
    // The databank's archives keep the files in a folder "core".
    if (!folder.exists("People.csv") && folder.exists("core/People.csv"))
        folder.setPath(folder.filePath("core"));
    for (const QFileInfo &info : folder.entryInfoList({"*.csv", "*.CSV"}, QDir::Files))
        m_files.insert(info.fileName().toLower(), info.filePath());
    QStringList missing;
    for (const char *name : {"People.csv", "Batting.csv", "Pitching.csv", "Teams.csv"})
        if (file(QString::fromLatin1(name).toLower()).isEmpty())
            missing << name;
    // The fielding pair is needed only without Appearances.csv. A missing Fielding.csv is reported
    // as "Appearances.csv (or Fielding.csv)"; a missing split alone is named as it is.
    if (file("appearances.csv").isEmpty()) {
        for (const char *name : {"Fielding.csv", "FieldingOFsplit.csv"})
            if (file(QString::fromLatin1(name).toLower()).isEmpty())
                missing << name;
        if (missing.contains("Fielding.csv"))
            missing.replace(missing.indexOf("Fielding.csv"), "Appearances.csv (or Fielding.csv)");
    }
    if (missing.isEmpty())
        return true;
    // One problem lists every missing file, against the folder used, which is "core" when that was
    // taken.
    m_problems.add(folder.path(), 0, {},
                   QStringLiteral("no %1: the databank's People.csv, Batting.csv, Pitching.csv, Teams.csv and "
                                  "Appearances.csv (or Fielding.csv with FieldingOFsplit.csv) are needed")
                       .arg(missing.join(", ")));
    return false;
}

void DatabankReader::requireYears(const QString &path, const QSet<int> &seen, int first, int last)
{
    QList<int> absent;
    // Each year from first to last must have at least one line in the file, whether or not the
    // reader keeps that year's lines.
    for (int year = first; year <= last; ++year)
        if (!seen.contains(year))
            absent << year;
    if (absent.isEmpty())
        return;
    // A call with 1995 and 1998 explains the seasons 1995 to 1997 and the clubs of 1998; first
    // equal to last gives the games-at-each-position reason.
    const QString why = first == last ? QStringLiteral("the cards show the games at each position of %1").arg(first)
                                      : QStringLiteral("the cards show the seasons %1 to %2, and the players' clubs "
                                                       "come from %3")
                                            .arg(first)
                                            .arg(last - 1)
                                            .arg(last);
    m_problems.add(path, 0, {}, QStringLiteral("no line of %1: %2").arg(yearList(absent), why));
}

void DatabankReader::readTeams()
{
    DatabankFile teams(file("teams.csv"), m_problems);
    if (!teams.open({"yearID", "teamID", "name"}))
        return;
    QSet<int> years;
    while (teams.next()) {
        // yearID is read as a count, so an empty or faulty one reads 0 after its problem is filed.
        const int year = int(teams.count(0));
        years.insert(year);
        // Only the seasons the cards use are kept, keyed by year and the trimmed teamID bytes; the
        // line of the name is kept for messages about it.
        if (year >= FirstSeason && year <= DraftSeason)
            m_clubs.insert({year, teams.field(1).trimmed().toByteArray()}, {teams.text(2), teams.line()});
    }
    requireYears(teams.path(), years, FirstSeason, DraftSeason);
}

QString DatabankReader::clubOf(DatabankFile &file, int year, int teamColumn)
{
    const QByteArray id = file.field(teamColumn).trimmed().toByteArray();
    const auto club = m_clubs.constFind({year, id});
    // The key, as "1997/XYZ", lets each unknown pair or unmatched name be reported once, however
    // many lines use it; the caller gets an empty club for each of these.
    const QString key = QString::number(year) + '/' + QString::fromUtf8(id);
    if (club == m_clubs.constEnd()) {
        if (!m_reportedClubs.contains(key))
            file.problem(
                teamColumn,
                QStringLiteral("%1 of %2 is not in Teams.csv").arg(CsvValues::quoted(QString::fromUtf8(id))).arg(year));
        m_reportedClubs.insert(key);
        return {};
    }
    if (const Team *team = clubNamed(club->name))
        return team->nickname;
    // A name that matches no club is filed against the Teams.csv line and its name column, not the
    // line that used it.
    if (!m_reportedClubs.contains(key))
        m_problems.add(this->file("teams.csv"), club->line, "name",
                       QStringLiteral("%1 is none of the thirty clubs whose banners the cards show")
                           .arg(CsvValues::quoted(club->name)));
    m_reportedClubs.insert(key);
    return {};
}

DatabankPlayer &DatabankReader::player(const QByteArray &id)
{
    // The first lookup of an id makes an empty player, which then carries that id.
    DatabankPlayer &player = m_season.players[id];
    player.id = id;
    return player;
}

void DatabankReader::seen1997(DatabankPlayer &player, const DatabankFile &file)
{
    // Only the first line counts. Batting.csv is read before Pitching.csv, so a player in both is
    // placed at his batting line.
    if (player.firstSeenLine == 0) {
        player.firstSeen = file.path();
        player.firstSeenLine = file.line();
    }
}

void DatabankReader::readBatting()
{
    DatabankFile batting(file("batting.csv"), m_problems);
    if (!batting.open(columnNames(battingColumns)))
        return;
    QSet<int> years;
    while (batting.next()) {
        const int year = int(batting.count(Year));
        years.insert(year);
        if (year < FirstSeason || year > DraftSeason)
            continue;
        DatabankPlayer &player = this->player(batting.field(PlayerId).trimmed().toByteArray());
        const int stint = int(batting.count(Stint));
        // clubOf runs for every line kept, so an unknown club is reported even for a draft-season
        // line whose counts are not read.
        const QString club = clubOf(batting, year, TeamId);
        if (year == DraftSeason) {
            // Of the draft season only the club is taken, that of the lowest stint: stints 2 then
            // 1 leave stint 1's club. An empty club, from an unknown team, gives way to any later
            // stint.
            if (player.club98.isEmpty() || stint < player.club98Stint) {
                player.club98 = club;
                player.club98Stint = stint;
            }
            continue;
        }
        // All stints of a season go into one entry, which is made on the first stint.
        auto &season = player.batting[seasonIndex(year)];
        if (!season)
            season.emplace();
        season->addStint(readCounts(batting, battingColumns), club);
        if (year == CardSeason)
            seen1997(player, batting);
    }
    requireYears(batting.path(), years, FirstSeason, DraftSeason);
}

void DatabankReader::readPitching()
{
    DatabankFile pitching(file("pitching.csv"), m_problems);
    if (!pitching.open(columnNames(pitchingColumns)))
        return;
    QSet<int> years;
    while (pitching.next()) {
        const int year = int(pitching.count(Year));
        years.insert(year);
        if (year < FirstSeason || year > DraftSeason)
            continue;
        DatabankPlayer &player = this->player(pitching.field(PlayerId).trimmed().toByteArray());
        const int stint = int(pitching.count(Stint));
        const QString club = clubOf(pitching, year, TeamId);
        if (year == DraftSeason) {
            // club98 is shared with readBatting, so a pitching stint lower than the batting one
            // replaces the club taken there.
            if (player.club98.isEmpty() || stint < player.club98Stint) {
                player.club98 = club;
                player.club98Stint = stint;
            }
            continue;
        }
        auto &season = player.pitching[seasonIndex(year)];
        if (!season)
            season.emplace();
        season->addStint(readCounts(pitching, pitchingColumns), club);
        if (year == CardSeason)
            seen1997(player, pitching);
    }
    requireYears(pitching.path(), years, FirstSeason, DraftSeason);
}

void DatabankReader::readAppearances()
{
    DatabankFile appearances(file("appearances.csv"), m_problems);
    QStringList columns = {"playerID", "yearID", "G_of"};
    for (const auto &spot : appearanceSpots)
        columns << spot.first;
    // G_of comes third, so the spot at index i of appearanceSpots is read at place 3 + i.
    if (!appearances.open(columns))
        return;
    QSet<int> years;
    while (appearances.next()) {
        const int year = int(appearances.count(1));
        years.insert(year);
        // Only lines of the card season count, and a player's several lines add up.
        if (year != CardSeason)
            continue;
        DatabankPlayer &player = this->player(appearances.field(0).trimmed().toByteArray());
        player.outfieldGames97 += appearances.count(2);
        for (int spot = 0; spot < appearanceSpots.size(); ++spot)
            player.games97[int(appearanceSpots[spot].second)] += appearances.count(3 + spot);
    }
    requireYears(appearances.path(), years, CardSeason, CardSeason);
}

void DatabankReader::readFielding(const QString &path, bool outfieldSplit)
{
    DatabankFile fielding(path, m_problems);
    if (!fielding.open({"playerID", "yearID", "POS", "G"}))
        return;
    QSet<int> years;
    while (fielding.next()) {
        const int year = int(fielding.count(1));
        years.insert(year);
        if (year != CardSeason)
            continue;
        DatabankPlayer &player = this->player(fielding.field(0).trimmed().toByteArray());
        const QString position = fielding.text(2);
        const qint64 games = fielding.count(3);
        // The outfield as a whole comes from Fielding.csv, its three spots from the split.
        const bool outfieldSpot = position == "LF" || position == "CF" || position == "RF";
        if (position == "OF" && !outfieldSplit)
            player.outfieldGames97 += games;
        else if (fieldingSpots.contains(position) && outfieldSpot == outfieldSplit)
            player.games97[int(fieldingSpots.value(position))] += games;
    }
    requireYears(fielding.path(), years, CardSeason, CardSeason);
}

void DatabankReader::dropPlayersOutside1997()
{
    // A player with neither batting[0] nor pitching[0] goes, such as one made only by
    // draft-season, appearance or fielding lines.
    m_season.players.removeIf(
        [](const auto &entry) { return !entry.value().batting[0] && !entry.value().pitching[0]; });
}

void DatabankReader::readPeople()
{
    DatabankFile people(file("people.csv"), m_problems);
    if (!people.open({"playerID", "nameFirst", "nameLast", "birthYear", "birthMonth", "birthDay", "bats", "throws"}))
        return;
    while (people.next()) {
        // People.csv lines for players not kept are passed over; a player listed twice takes his
        // last line.
        const auto found = m_season.players.find(people.field(0).trimmed().toByteArray());
        if (found == m_season.players.end())
            continue;
        DatabankPlayer &player = *found;
        player.peopleLine = people.line();
        player.first = people.text(1);
        player.last = people.text(2);
        // A missing or bad birth year leaves the age as it was.
        if (const qint64 born = people.count(3); born > 0) {
            const qint64 month = people.count(4);
            const qint64 day = people.count(5);
            // Without his birthday, a player is taken as born after opening day.
            const bool hadBirthday = month > 0 &&
                                     (month < OpeningMonth || (month == OpeningMonth && day <= OpeningDay));
            player.age = DraftSeason - born - (hadBirthday ? 0 : 1);
        }
        // The databank writes "B" for a switch hitter; the tables, "S".
        player.bats = people.text(6) == "B" ? QStringLiteral("S") : people.text(6);
        player.throws = people.text(7);
    }
    QVector<const DatabankPlayer *> unnamed;
    for (const DatabankPlayer &player : std::as_const(m_season.players))
        if (player.peopleLine == 0)
            unnamed << &player;
    // Unnamed players are reported in the order they first appeared, by file and then line, each
    // as its own problem up to the limit.
    std::sort(unnamed.begin(), unnamed.end(), [](const DatabankPlayer *a, const DatabankPlayer *b) {
        return std::tie(a->firstSeen, a->firstSeenLine) < std::tie(b->firstSeen, b->firstSeenLine);
    });
    for (const DatabankPlayer *player : unnamed)
        m_problems.add(player->firstSeen, player->firstSeenLine, "playerID",
                       QStringLiteral("%1 is not in People.csv: the cards need his name")
                           .arg(CsvValues::quoted(QString::fromUtf8(player->id))));
}

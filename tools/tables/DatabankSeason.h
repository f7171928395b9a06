#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <optional>

// A season as the databank's files give it, gathered for the 1998 draft:
// every player's 1994 to 1997 seasons summed over his clubs, his 1997
// games at each spot of the field, and his 1998 club.

constexpr int FirstSeason = 1994;
constexpr int CardSeason = 1997;    // the season of the cards' first line and the lineups
constexpr int DraftSeason = 1998;   // whose clubs the players are shown with
constexpr int SeasonsKept = CardSeason - FirstSeason + 1;
// Seasons are kept as the tables hold them: 1997 first.
inline int seasonIndex(int year) { return CardSeason - year; }

struct BattingCounts {
    qint64 games = 0, atBats = 0, runs = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0, steals = 0,
           caught = 0, walks = 0;
    BattingCounts &operator+=(const BattingCounts &other);
};

struct PitchingCounts {
    qint64 wins = 0, losses = 0, games = 0, starts = 0, saves = 0, outs = 0, hits = 0, earnedRuns = 0, walks = 0,
           strikeouts = 0, runs = 0;
    PitchingCounts &operator+=(const PitchingCounts &other);
};

// A season summed over a player's stints, and the club he played the most
// games for (a tie goes to the later club: where he finished the season).
template <typename Counts>
struct SeasonLine {
    Counts counts;
    QVector<QPair<QString, qint64>> gamesByClub;   // nickname, games; in stint order

    void addStint(const Counts &stint, const QString &club)
    {
        counts += stint;
        for (auto &entry : gamesByClub)
            if (entry.first == club) {
                entry.second += stint.games;
                return;
            }
        gamesByClub.append({club, stint.games});
    }

    QString club() const
    {
        QPair<QString, qint64> most{QString(), -1};
        for (const auto &entry : gamesByClub)
            if (entry.second >= most.second)
                most = entry;
        return most.first;
    }
};

// The spots of the field in the order of the hitter card's games columns.
enum class Spot { Centre, Left, Right, Short, Second, Third, First, Catcher, Designated };
constexpr int SpotCount = 9;

struct DatabankPlayer {
    QByteArray id;
    // Where his 1997 season is first read, for a message about him.
    QString firstSeen;
    int firstSeenLine = 0;

    // From People.csv.
    int peopleLine = 0;   // 0 while People.csv has not named him
    QString first;
    QString last;
    QVariant age;   // on opening day 1998; null when his birth year is not known
    QString bats;   // "R", "L" or "S"
    QString throws;

    QString club98;   // his first club of 1998 (its nickname); empty when he had none
    int club98Stint = 0;

    std::array<std::optional<SeasonLine<BattingCounts>>, SeasonsKept> batting;
    std::array<std::optional<SeasonLine<PitchingCounts>>, SeasonsKept> pitching;
    std::array<qint64, SpotCount> games97{};
    qint64 outfieldGames97 = 0;   // games in the outfield, each counted once

    bool pitches() const { return pitching[0].has_value(); }
    // In the hitter table: he batted in 1997 and either never pitched or also
    // played a spot of the field.
    bool hits() const;
    QString team98() const;   // his 1998 club, or "Free Agent"
};

struct DatabankSeason {
    QHash<QByteArray, DatabankPlayer> players;   // every player of 1997, by the databank's id
};

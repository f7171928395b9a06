#pragma once

#include "tools/tables/DatabankSeason.h"

#include <QString>
#include <QVector>

#include <array>

// Seasons of a player summed: his line over them and how many they are.
template <typename Counts>
struct Seasons {
    Counts total;
    int count = 0;
};

// The seasons a player played from `first` to `last` (indexes, 1997 first).
template <typename Counts>
Seasons<Counts> seasonsOf(const std::array<std::optional<SeasonLine<Counts>>, SeasonsKept> &lines, int first = 0,
                          int last = SeasonsKept - 1)
{
    Seasons<Counts> seasons;
    for (int index = first; index <= last; ++index)
        if (lines[index]) {
            seasons.total += lines[index]->counts;
            ++seasons.count;
        }
    return seasons;
}

// How good a line is for the draft: the sum of its standing in five
// categories, each in standard deviations from the season's players, per
// season played (hitters: runs, home runs, runs batted in, steals, and hits
// beyond the season's average for his at-bats; pitchers: wins, saves,
// strikeouts, and earned runs and base runners kept below the season's
// rates for his innings).
class LineScores {
public:
    explicit LineScores(const DatabankSeason &season);

    double of(const Seasons<BattingCounts> &line) const;
    double of(const Seasons<PitchingCounts> &line) const;

    static constexpr int Categories = 5;
    using Standing = std::array<double, Categories>;

private:
    struct Spread {
        Standing mean{};
        Standing deviation{};
    };

    Standing categories(const Seasons<BattingCounts> &line) const;
    Standing categories(const Seasons<PitchingCounts> &line) const;
    template <typename Counts>
    Spread spreadOf(const QVector<Seasons<Counts>> &lines) const;
    static double score(const Standing &standing, const Spread &spread);

    double m_hitsPerAtBat = 0;
    double m_earnedRunsPerOut = 0;
    double m_runnersPerOut = 0;
    Spread m_hitting;
    Spread m_pitching;
};

struct RankedPlayer {
    const DatabankPlayer *player;
    bool asPitcher;
};

// The players of the season in draft order, the best first, each once (a
// two-way player as what he is worth more as), and what ranked them.
struct DraftOrder {
    QVector<RankedPlayer> players;
    QString basis; // what ranked them, for the user
};

// The one place the order is decided: by the players' dollars in the
// standard league (the league settings' defaults), as quillomet-draft values
// them on the converted tables: only the players of its pool (those with a
// 1998 club) are ranked. When the season has too few players to fill that
// league, every player by the four-year line.
DraftOrder draftOrder(const DatabankSeason &season, const LineScores &scores);

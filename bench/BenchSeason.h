#pragma once

#include <QString>

// A season of the benchmarks: the demo season grown to a number of players
// (hitters and pitchers in the demo's proportion, 650 to 550), its names dealt
// out anew so that every name plays at many positions, and no designated
// hitter, so that one position of the hitter card is empty at every size.
namespace BenchSeason {

constexpr int sizes[] = {1200, 120000, 1200000};

// Writes the nine tables into the folder.
void write(const QString &folder, int players);

}

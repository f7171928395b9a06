#pragma once

#include "draft/Draft.h"

#include <QString>

// A draft as CSV (RFC 4180, UTF-8, a header row, lines ended by CRLF): the
// picks, one row each in the order made, with the player's base dollars;
// and the projected standings after the last pick, in a file of their own.
namespace DraftExport {

// pick, team, table, last, first, positions, price, dollars, keeper
QString picks(const Draft &draft);
// place, team, each category's total and points, points
QString standings(const Draft &draft);

// "league.csv" -> "league-standings.csv".
QString standingsFileOf(const QString &picksFile);

}

#pragma once

#include "tools/workbook/Biff5Workbook.h"

#include <QString>

// The sheets of 1998 values for the standard league: one of all hitters, one
// for each field position (a hitter on the sheet of every position where he
// may play) and one of pitchers, each sorted by dollars, with the projected
// line, the total of the category scores, the value above replacement, the
// dollars and whether the league would draft him. When the tables cannot
// fill the league's slots, each sheet says so instead.
namespace ValueSheets {

void add(Biff5Workbook &workbook, const QString &hitterFile, const QString &pitcherFile);

}

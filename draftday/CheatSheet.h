#pragma once

#include <QString>

class Draft;
class QPagedPaintDevice;
class QPrinter;

// A cheat sheet for the table: the players still available, one page a
// position (C, 1B, 2B, 3B, SS, OF, UT for designated hitters, P), best
// first, with their projection, base dollars and today's price.
namespace CheatSheet {

QString html(const Draft &draft);
void print(const Draft &draft, QPrinter &printer);

}

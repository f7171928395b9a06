#pragma once

#include <QString>

// The user's own copies of the tables: $XDG_DATA_HOME/quillomet/Baseball
// (by default ~/.local/share/quillomet/Baseball). The program reads a table
// there before the shipped one.
QString userBaseballFolder();

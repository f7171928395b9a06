#pragma once

#include "draft/LeagueSettings.h"

#include <QString>
#include <QStringList>

// A league's settings in a file a person writes: an INI file whose keys are
// the names of the command line's options, one setting a line, comments
// after '#' or ';' at the start of a line:
//
//   # our office league
//   teams = 10
//   pool = NL
//   categories = 5x5
//   roster = C=2,1B=1,2B=1,3B=1,SS=1,CI=1,MI=1,OF=5,UT=1,P=9
//
// A setting the file leaves out keeps its value.
namespace LeagueFile {

// Sets what the file holds; one line for each problem (a file that cannot
// be read, an unknown key, a value that is no such setting), each naming
// the file.
QStringList read(const QString &path, LeagueSettings &settings);

}

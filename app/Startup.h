#pragma once

#include <QString>

// The start of the program: the platform set up, every screen created in its
// order, the main menu shown.
namespace Startup {

// Everything before the event loop, on the tables of the user's data folder
// over the shipped season, or on dataFolder alone when one is given. A data
// folder that cannot be written shows one message and the program goes on
// read-only. A screen that cannot be created shows one error box; the
// result is then false and nothing is shown.
bool begin(const QString &installFolder, const QString &dataFolder);
// begin(), then the event loop; the process's exit status.
int run(const QString &installFolder, const QString &dataFolder);

}

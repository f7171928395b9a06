#pragma once

#include "draft/LeagueSettings.h"

#include <QString>

#include <vector>

// The league settings by name: the keys of a league file and the options of
// the command line are the same names, read from the same texts.
struct LeagueOption {
    QString name;        // "teams": the key "teams", the option --teams
    QString valueName;   // "N"
    QString description; // one line, for --help
    // Sets the setting from its text; the reason when the text is no such
    // value, empty when it was set.
    QString (*read)(LeagueSettings &settings, const QString &text);
    // The setting as a league file writes it.
    QString (*show)(const LeagueSettings &settings);
};

const std::vector<LeagueOption> &leagueOptions();
// The option of that name, ignoring letter case; null when none.
const LeagueOption *leagueOption(const QString &name);
// Every setting with its value: "teams 12, budget 260, ...".
QString settingsText(const LeagueSettings &settings);

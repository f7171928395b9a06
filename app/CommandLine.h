#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The program's command line. It is read before the window system is
// touched, so that --help and --version answer without a display.
struct CommandLine {
    // --data DIR: every table read and written in DIR; empty for the
    // user's data folder over the shipped season.
    QString dataFolder;
    // Set when the command line was answered (help, version, a mistake):
    // the program ends with this status instead of starting.
    std::optional<int> exitStatus;

    // arguments as in argv, the program's name first. Help and version go
    // to out, mistakes to err.
    static CommandLine read(const QStringList &arguments, QTextStream &out, QTextStream &err);
};

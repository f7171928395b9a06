#pragma once

#include "platform/Failure.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <functional>

// The frame of a build tool that draws with Qt but never shows a window: it
// runs without a display, answers a wrong number of arguments with its usage
// (exit 2) and a failure with its text (exit 1). `draw` gets the arguments
// after the program's name.
inline int runDrawingTool(int argc, char *argv[], const char *usage, qsizetype fewest, qsizetype most,
                          const std::function<void(const QStringList &)> &draw)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < fewest || arguments.size() > most) {
        err << "usage: " << usage << '\n';
        return 2;
    }
    try {
        draw(arguments);
    } catch (const Failure &failure) {
        err << failure.text() << '\n';
        return 1;
    }
    return 0;
}

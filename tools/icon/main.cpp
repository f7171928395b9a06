// quillomet-icon <hicolorFolder>: writes the program's icon into the
// desktop icon theme's folders, <hicolorFolder>/<n>x<n>/apps/quillomet.png.

#include "assets/Pictures.h"
#include "platform/Failure.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The tool draws but never shows a window: it runs without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        err << "usage: quillomet-icon <hicolorFolder>\n";
        return 2;
    }
    try {
        Pictures::writeProgramIcons(arguments.at(1));
    } catch (const Failure &failure) {
        err << failure.text() << '\n';
        return 1;
    }
    return 0;
}

// quillomet-screenshot <installFolder> <outputFolder>: starts the program
// offscreen on the install folder's tables, as a new user, and saves its
// main menu and a hitter card as main-menu.png and hitter-card.png: the
// screenshots the program's description shows.

#include "shell/Screens.h"
#include "shell/Selection.h"
#include "app/Startup.h"
#include "platform/forms/Application.h"
#include "platform/forms/TForm.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

bool save(const QString &instanceName, const QString &path)
{
    // Let the window take its maximized size and lay itself out first.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    return Screens::find(instanceName)->grab().save(path, "PNG");
}

// The shots show the screens on an 800 x 600 desktop, which the widest
// screen (the hitter card) fits.
bool useDesignedDesktop(const QTemporaryDir &scratch)
{
    QFile screens(scratch.filePath("screens.json"));
    if (!screens.open(QIODevice::WriteOnly))
        return false;
    screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 800, "height": 600,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + screens.fileName()));
    return true;
}

}

int main(int argc, char *argv[])
{
    // A data folder of its own, so that the shots never touch the user's.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path()));
    if (!useDesignedDesktop(scratch))
        return 1;
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        err << "usage: quillomet-screenshot <installFolder> <outputFolder>\n";
        return 2;
    }
    bool failed = false;
    Application::instance().setMessageHandler([&](const QString &text) {
        err << text << '\n';
        failed = true;
    });
    if (!Startup::begin(arguments.at(1), QString()) || failed)
        return 1;

    const QDir output(arguments.at(2));
    if (!output.mkpath(".") || !save("MMenu", output.filePath("main-menu.png")))
        return 1;
    Selection::setPositionCode("SS");
    Screens::show("secbase");
    if (failed || !save("secbase", output.filePath("hitter-card.png")))
        return 1;
    Application::instance().destroyForms();
    return 0;
}

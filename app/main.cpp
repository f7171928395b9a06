/*
 * Reads argv as a CommandLine while no QApplication exists, so --help, --version and usage errors
 * answer without a display. Otherwise the application is created and named, and gets its icon from
 * the install folder worked out from the executable's folder. Startup::run then takes over and
 * supplies the exit status.
 */
#include "app/CommandLine.h"
#include "shell/InstallFolder.h"
#include "app/WindowIcon.h"
#include "app/Startup.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Read before QApplication exists, which needs a display.
    QStringList arguments;
    // Each argument is decoded with the locale's encoding, program name first, as
    // CommandLine::read expects.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine commandLine = CommandLine::read(arguments, out, err);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;

    QApplication application(argc, argv);
    QApplication::setApplicationName("Quillomet");
    // The desktop entry of the installed program.
    QApplication::setDesktopFileName("quillomet");
    const QString installFolder = InstallFolder::fromExecutable(QApplication::applicationDirPath());
    QApplication::setWindowIcon(WindowIcon::fromInstallFolder(installFolder));
    return Startup::run(installFolder, commandLine.dataFolder);
}

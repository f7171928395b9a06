/*
 * Turns argv into a CommandLine before any display exists. A QCommandLineParser is built that
 * knows the program's own options and Qt's. A chain of checks then either sets an exit status,
 * with text written to out or err, or passes on the --data folder. Only a clean parse with no
 * positional arguments and no help or version request leaves exitStatus empty. Every rejected
 * command line goes through mistake, which gives status 2.
 */
#include "app/CommandLine.h"

#include "platform/db/UserTables.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

// The name that starts the usage line, the version line and each error, as in "quillomet:
// unexpected argument 'x'".
const QString program = QStringLiteral("quillomet");

// Options of Qt itself, which QApplication takes from the command line
// later (a session manager restarts the program with -session). They are
// accepted here so that they reach it.
const QStringList qtOptionsWithValue = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                        "style", "stylesheet", "display", "geometry"};
// Flags without a value, registered only so that the parser accepts them; nothing here reads them
// back.
const QStringList qtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void writeUsage(QTextStream &stream) { stream << "Usage: " << program << " [OPTION]...\n"; }

void writeHelp(QTextStream &out)
{
    writeUsage(out);
    // The data-folder line is not fixed text: it is filled in at run time from UserTables and
    // written indented by two spaces.
    out << "A fantasy-baseball draft reference for the 1998 season: player cards, team\n"
           "breakdowns with an editable lineup card, list reports and the top offseason\n"
           "moves.\n"
           "\n"
           "      --data=DIR   use the database folder DIR for all nine tables, read and\n"
           "                   written in place, instead of your data folder over the\n"
           "                   shipped season\n"
           "  -h, --help       display this help and exit\n"
           "  -v, --version    output version information and exit\n"
           "\n"
           "The lineups you change are kept in your data folder,\n"
        << "  " << UserTables::userBaseballFolderOrReason() << '\n'
        << "Remove a table there to get the shipped one back.\n"
           "\n"
           "quillomet-tables brings a season of your own into the tables and out again,\n"
           "quillomet-draft works out projections and auction dollars for your league;\n"
           "see their --help and the manual pages quillomet(1), quillomet-tables(1) and\n"
           "quillomet-draft(1).\n";
}

void writeVersion(QTextStream &out)
{
    // One line: the program name, a space, then the version the build defines as
    // QUILLOMET_VERSION.
    out << program << ' ' << QUILLOMET_VERSION << '\n';
}

// Writes the message prefixed by the program name, then the usage line and a hint to run --help.
// It returns 2, which keeps a usage error apart from the 1 that Startup::run returns for a failed
// start.
int mistake(QTextStream &err, const QString &text)
{
    err << program << ": " << text << '\n';
    writeUsage(err);
    err << "Try '" << program << " --help' for more information.\n";
    return 2;
}

}

CommandLine CommandLine::read(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    // Qt's own options take one dash ("-platform xcb"); so may ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The description is empty because the help text is written by hand in writeHelp and never
    // generated from these options.
    const QCommandLineOption data("data", QString(), "DIR");
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOptions({data, help, version});
    // Each Qt option takes a value, so "-platform xcb" consumes "xcb" instead of leaving it as a
    // positional argument, which would be rejected below.
    for (const QString &name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(name, QString(), "value"));
    for (const QString &name : qtFlags)
        parser.addOption(QCommandLineOption(name));

    CommandLine commandLine;
    // parse() returns false with errorText() on an unknown option instead of ending the process as
    // process() would, so the message goes to err in the program's own format.
    if (!parser.parse(arguments)) {
        commandLine.exitStatus = mistake(err, parser.errorText());
    } else if (!parser.positionalArguments().isEmpty()) {
        // Only the first stray argument is named: "quillomet a b" reports 'a'.
        commandLine.exitStatus =
            mistake(err, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    } else if (parser.isSet(help)) {
        writeHelp(out);
        commandLine.exitStatus = 0;
    } else if (parser.isSet(version)) {
        writeVersion(out);
        commandLine.exitStatus = 0;
    } else if (parser.isSet(data) && parser.value(data).isEmpty()) {
        commandLine.exitStatus = mistake(err, QStringLiteral("--data needs a folder"));
    } else {
        // Empty when --data is absent; exitStatus stays unset, so the caller goes on to start the
        // program.
        commandLine.dataFolder = parser.value(data);
    }
    return commandLine;
}

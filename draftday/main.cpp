// quillomet-draft: 1998 projections and auction dollars for a league of the
// user's own, and Draft Day, the window that runs the league's draft. See
// its manual page.

#include "draft/DraftFolder.h"
#include "draft/LeagueFile.h"
#include "draft/LeagueOptions.h"
#include "draftday/DraftCommands.h"
#include "draftday/DraftDayApplication.h"
#include "platform/Failure.h"
#include "platform/db/Database.h"
#include "platform/db/UserTables.h"
#include "shell/InstallFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

enum Status { Success = 0, BadData = 1, BadUsage = 2 };

const char *const alias = "Baseball";

const QString usage = QStringLiteral(R"(Usage: quillomet-draft [--data DIR]
%1

  (no command)  open the Draft Day window
  new      a new draft of a league: an auction (the default) or a snake draft
  pick     a player taken by a team (its name, or its number from 1), in an
           auction for a price; --keeper enters a keeper before the draft
  undo     takes back the last pick; redo makes it again
  export   the picks as CSV to FILE.csv, the standings to FILE-standings.csv
  list     the drafts, with their picks

The drafts are kept in %2
The hitters (BTRMAST) and pitchers (PITMAST) are read from your data folder
when you have a copy there, from the shipped season otherwise:
  your data folder:    %3
  the shipped season:  %4

  --data DIR      read the tables in the folder DIR instead
  --league FILE   the league's settings from FILE; the options below override it
  --auction, --snake         the kind of a new draft
  --team-names "A,B,..."     the teams of a new draft, in draft order
  --keeper        the pick is a keeper, entered before the draft's first pick
  -h, --help      show this text
  -v, --version   show the version

League settings of a new draft (default in brackets):
%5
A league file holds the same settings, one a line, named as the options:
  # our office league
  teams = 10
  pool = NL
  categories = 5x5

Exit status: 0 success, 1 a refused pick, bad data or a failure, 2 bad usage or settings.
)");

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int usageError(const QString &message)
{
    err() << "quillomet-draft: " << message << "\nTry 'quillomet-draft --help'.\n";
    return BadUsage;
}

int settingsError(const QStringList &problems)
{
    for (const QString &problem : problems)
        err() << "quillomet-draft: " << problem << '\n';
    return BadUsage;
}

QString settingsHelp()
{
    QString text;
    for (const LeagueOption &option : leagueOptions()) {
        const QString name = QStringLiteral("  --%1 %2").arg(option.name, option.valueName);
        text += name.leftJustified(30) + ' ' + option.description + '\n';
    }
    return text;
}

struct Options {
    QCommandLineOption data{"data", "", "DIR"};
    QCommandLineOption league{"league", "", "FILE"};
    QCommandLineOption auction{"auction", ""};
    QCommandLineOption snake{"snake", ""};
    QCommandLineOption teamNames{"team-names", "", "NAMES"};
    QCommandLineOption keeper{"keeper", ""};
    QCommandLineOption help{{"h", "help"}, ""};
    QCommandLineOption version{{"v", "version"}, ""};
    std::vector<QCommandLineOption> settings;

    Options()
    {
        for (const LeagueOption &option : leagueOptions())
            settings.emplace_back(option.name, "", option.valueName);
    }
};

// The league file's settings, then the options'; the problems, one a line.
QStringList readSettings(const QCommandLineParser &parser, const Options &options, LeagueSettings &league)
{
    QStringList problems;
    if (parser.isSet(options.league))
        problems << LeagueFile::read(parser.value(options.league), league);
    for (std::size_t i = 0; i < options.settings.size(); ++i) {
        if (!parser.isSet(options.settings[i]))
            continue;
        const LeagueOption &option = leagueOptions()[i];
        const QString reason = option.read(league, parser.value(options.settings[i]));
        if (!reason.isEmpty())
            problems << QStringLiteral("--%1: %2").arg(option.name, reason);
    }
    return problems + league.problems();
}

// A new draft's setup from the options; the problems, one a line.
QStringList readSetup(const QCommandLineParser &parser, const Options &options, DraftSetup &setup)
{
    LeagueSettings league;
    QStringList problems = readSettings(parser, options, league);
    if (parser.isSet(options.auction) && parser.isSet(options.snake))
        problems << QStringLiteral("--auction and --snake: a draft is one or the other");
    if (!problems.isEmpty())
        return problems;
    setup = DraftSetup::standard(league, parser.isSet(options.snake) ? DraftKind::Snake : DraftKind::Auction);
    if (parser.isSet(options.teamNames)) {
        const QString reason = setup.nameTeams(parser.value(options.teamNames));
        if (!reason.isEmpty())
            return {QStringLiteral("--team-names: %1").arg(reason)};
    }
    return setup.problems();
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int runCommand(const QCommandLineParser &parser, const Options &options)
{
    const QStringList arguments = parser.positionalArguments();
    if (!DraftCommands::isCommand(arguments.first()))
        return usageError(QStringLiteral("unknown command '%1'").arg(arguments.first()));
    DraftCommands::Request request{arguments.first(), arguments.mid(1), {}, parser.isSet(options.keeper)};
    if (request.command == QLatin1String("new")) {
        const QStringList problems = readSetup(parser, options, request.setup);
        if (!problems.isEmpty())
            return settingsError(problems);
    }
    return DraftCommands::run(request, out(), err());
}

}

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    const Options options;
    parser.addOptions({options.data, options.league, options.auction, options.snake, options.teamNames,
                       options.keeper, options.help, options.version});
    for (const QCommandLineOption &setting : options.settings)
        parser.addOption(setting);
    const bool parsed = parser.parse(argumentsOf(argc, argv));
    const bool window = parsed && parser.positionalArguments().isEmpty() && !parser.isSet(options.help)
                     && !parser.isSet(options.version);
    // The window's program needs a display; the commands never do.
    const std::unique_ptr<QCoreApplication> application =
        window ? DraftDayApplication::make(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("quillomet-draft");
    QCoreApplication::setApplicationVersion(QUILLOMET_VERSION);
    if (!parsed)
        return usageError(parser.errorText());

    const QString installFolder = InstallFolder::fromExecutable(QCoreApplication::applicationDirPath());
    if (parser.isSet(options.help)) {
        out() << usage.arg(DraftCommands::synopsis(), DraftFolder::path(), UserTables::userBaseballFolder(),
                           UserTables::shippedBaseballFolder(installFolder), settingsHelp());
        return Success;
    }
    if (parser.isSet(options.version)) {
        out() << "quillomet-draft " << QUILLOMET_VERSION << '\n';
        return Success;
    }

    const QString dataFolder = parser.value(options.data);
    if (parser.isSet(options.data) && !QFileInfo(dataFolder).isDir())
        return usageError(QStringLiteral("--data %1: no such folder").arg(dataFolder));
    Database::setAliasFolders(alias, UserTables::baseballFolders(installFolder, dataFolder));
    if (window)
        return DraftDayApplication::run(installFolder);
    return runCommand(parser, options);
}

// quillomet-draft: 1998 projections and auction dollars for a league of the
// user's own, and Draft Day, the window that runs the league's draft. See
// its manual page and docs/values.md.

#include "draft/DraftFolder.h"
#include "draft/LeagueFile.h"
#include "draft/LeagueOptions.h"
#include "draft/LeagueValues.h"
#include "draftday/DraftCommands.h"
#include "draftday/DraftDayApplication.h"
#include "draftday/ValueReport.h"
#include "platform/Failure.h"
#include "platform/db/Database.h"
#include "platform/db/FolderLock.h"
#include "platform/db/UserTables.h"
#include "shell/InstallFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <optional>

namespace {

// The exit statuses named in the usage text. BadData covers a Failure from the values command, a
// table lock that cannot be taken and statuses the draft commands report; BadUsage covers a bad
// command line and bad league settings.
enum Status { Success = 0, BadData = 1, BadUsage = 2 };

using UserTables::alias;

// Five placeholders, filled in order for --help: the draft commands' synopsis, the drafts folder
// (or why it cannot be found), the user's data folder (or why not), the shipped season's folder,
// and settingsHelp()'s lines.
const QString usage = QStringLiteral(R"(Usage: quillomet-draft [--data DIR]
       quillomet-draft values [--data DIR] [--league FILE] [--csv FILE] [SETTINGS]
%1

  (no command)  open the Draft Day window
  values   the 1998 projection and the auction dollars of every player of the
           league's pool, best first; --csv FILE writes them to FILE as CSV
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
  --csv FILE      values: write the values to FILE as CSV (UTF-8) instead of printing them
  --auction, --snake         the kind of a new draft
  --team-names "A,B,..."     the teams of a new draft, in draft order
  --keeper        the pick is a keeper, entered before the draft's first pick
  -h, --help      show this text
  -v, --version   show the version

League settings of the values and of a new draft (the default in parentheses):
%5
A league file holds the same settings, one a line, named as the options:
  # our office league
  teams = 10
  pool = NL
  categories = 5x5

Exit status: 0 success, 1 a refused pick, bad data or a failure, 2 bad usage or settings.
)");

// A function-local static, so every write to stdout goes through one stream and its buffer, which
// QTextStream flushes when the stream is destroyed at exit.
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

// Returns BadUsage so that a caller can write `return usageError(...)` and end with status 2.
int usageError(const QString &message)
{
    err() << "quillomet-draft: " << message << "\nTry 'quillomet-draft --help'.\n";
    return BadUsage;
}

// Prints each problem on its own line. An empty list prints nothing but still returns BadUsage, so
// callers check isEmpty() first.
int settingsError(const QStringList &problems)
{
    for (const QString &problem : problems)
        err() << "quillomet-draft: " << problem << '\n';
    return BadUsage;
}

// One line per league option. For example, "  --teams N" is padded to 30 columns, followed by the
// description and the default shown from a default-built LeagueSettings. leftJustified does not
// truncate, so a longer name pushes its description to the right.
QString settingsHelp()
{
    QString text;
    for (const LeagueOption &option : leagueOptions()) {
        const QString name = QStringLiteral("  --%1 %2").arg(option.name, option.valueName);
        text += name.leftJustified(30) + ' ' + option.description + " (" + option.show(LeagueSettings()) + ")\n";
    }
    return text;
}

// The descriptions are empty because --help prints the usage text, not the parser's own help. The
// settings vector holds one option per leagueOptions() entry, in the same order.
struct Options {
    QCommandLineOption data{"data", "", "DIR"};
    QCommandLineOption league{"league", "", "FILE"};
    QCommandLineOption csv{"csv", "", "FILE"};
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
    // The league file is read first and the command-line settings are applied on top of it, so
    // they override it. All problems are gathered rather than stopping at the first.
    // league.problems() comes last so that it checks the combined settings.
    QStringList problems;
    if (parser.isSet(options.league))
        problems << LeagueFile::read(parser.value(options.league), league);
    for (std::size_t i = 0; i < options.settings.size(); ++i) {
        if (!parser.isSet(options.settings[i]))
            continue;
        // Index i pairs a parser option with its LeagueOption; this relies on the Options
        // constructor adding them in leagueOptions() order.
        const LeagueOption &option = leagueOptions()[i];
        const QString reason = option.read(league, parser.value(options.settings[i]));
        if (!reason.isEmpty())
            problems << QStringLiteral("--%1: %2").arg(option.name, reason);
    }
    return problems + league.problems();
}

void writeFile(const QString &path, const QString &text)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was. The Failure thrown here reaches runCommand, which
    // returns BadData.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(path, file.errorString()));
}

int values(const QCommandLineParser &parser, const Options &options)
{
    LeagueSettings league;
    const QStringList problems = readSettings(parser, options, league);
    if (!problems.isEmpty())
        return settingsError(problems);

    // The reader lock lives only inside the lambda, so it is released once the tables are read.
    const SeasonTables tables = [&] {
        const auto lock = UserTables::readLock(parser.value(options.data));
        return SeasonTables::read(SeasonTableFiles::of(alias));
    }();
    LeagueValues values;
    try {
        // A pool too small for the settings is reported as a settings problem with status 2, not
        // as bad data.
        values = LeagueValues::of(tables, league);
    } catch (const PoolTooSmall &tooSmall) {
        return settingsError({tooSmall.text()});
    }
    // An unsettled valuation is only a warning on stderr; the report is still written and the
    // status stays Success.
    if (!values.valuation.settled())
        err() << "quillomet-draft: " << values.valuation.settlingText() << '\n';
    // With --csv the table is not printed, only the file's name; the summary is printed either
    // way.
    if (parser.isSet(options.csv)) {
        writeFile(parser.value(options.csv), ValueReport::csv(values));
        out() << "Wrote " << parser.value(options.csv) << '\n' << ValueReport::summary(values);
    } else {
        out() << ValueReport::table(values) << '\n' << ValueReport::summary(values);
    }
    return Success;
}

// A new draft's setup from the options; the problems, one a line.
QStringList readSetup(const QCommandLineParser &parser, const Options &options, DraftSetup &setup)
{
    LeagueSettings league;
    QStringList problems = readSettings(parser, options, league);
    // The conflict is added to the settings problems so that all of them are reported together.
    // The setup is built only when there are none, and it defaults to an auction when neither flag
    // is set.
    if (parser.isSet(options.auction) && parser.isSet(options.snake))
        problems << QStringLiteral("--auction and --snake: a draft is one or the other");
    if (!problems.isEmpty())
        return problems;
    setup = DraftSetup::standard(league, parser.isSet(options.snake) ? DraftKind::Snake : DraftKind::Auction);
    if (parser.isSet(options.teamNames)) {
        // A bad --team-names value returns on its own, without setup.problems().
        const QString reason = setup.nameTeams(parser.value(options.teamNames));
        if (!reason.isEmpty())
            return {QStringLiteral("--team-names: %1").arg(reason)};
    }
    return setup.problems();
}

// The arguments are taken from argv rather than QCoreApplication::arguments(), because they are
// parsed before any application object exists.
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int runCommand(const QCommandLineParser &parser, const Options &options)
{
    // main calls this only with at least one positional argument, since having none means the
    // window, help or version, so first() has an element.
    const QStringList arguments = parser.positionalArguments();
    // values is handled here rather than by DraftCommands. A Failure while reading the tables or
    // writing the CSV becomes status 1.
    if (arguments.first() == QLatin1String("values")) {
        if (arguments.size() > 1)
            return usageError(QStringLiteral("values takes no arguments, only options"));
        try {
            return values(parser, options);
        } catch (const Failure &failure) {
            err() << failure.text() << '\n';
            return BadData;
        }
    }
    if (!DraftCommands::isCommand(arguments.first()))
        return usageError(QStringLiteral("unknown command '%1'; the commands are values, new, pick, undo, redo, "
                                         "export and list").arg(arguments.first()));
    // The setup starts empty and is filled only for "new"; the other commands pass it along
    // unused.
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
    // Parsing comes before the application object because the result decides which kind of
    // application to make.
    QCommandLineParser parser;
    const Options options;
    parser.addOptions({options.data, options.league, options.csv, options.auction, options.snake, options.teamNames,
                       options.keeper, options.help, options.version});
    for (const QCommandLineOption &setting : options.settings)
        parser.addOption(setting);
    // parse() rather than process(), so that errors, --help and --version are handled by this code
    // instead of ending the program inside the parser.
    const bool parsed = parser.parse(argumentsOf(argc, argv));
    // The window opens only for a clean parse with no command, help or version. A failed parse
    // gets a plain QCoreApplication, and its error goes to stderr.
    const bool window = parsed && parser.positionalArguments().isEmpty() && !parser.isSet(options.help)
                     && !parser.isSet(options.version);
    // The window's program needs a display; the commands never do.
    const std::unique_ptr<QCoreApplication> application =
        window ? DraftDayApplication::make(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("quillomet-draft");
    QCoreApplication::setApplicationVersion(QUILLOMET_VERSION);
    if (!parsed)
        return usageError(parser.errorText());

    // applicationDirPath() needs the application object, so this follows its creation.
    const QString installFolder = InstallFolder::fromExecutable(QCoreApplication::applicationDirPath());
    if (parser.isSet(options.help)) {
        // A drafts folder that cannot be found shows its failure text inside the help instead of
        // ending it.
        const QString drafts = [] {
            try {
                return DraftFolder::path();
            } catch (const Failure &failure) {
                return failure.text();
            }
        }();
        out() << usage.arg(DraftCommands::synopsis(), drafts, UserTables::userBaseballFolderOrReason(),
                           UserTables::shippedBaseballFolder(installFolder), settingsHelp());
        return Success;
    }
    if (parser.isSet(options.version)) {
        out() << "quillomet-draft " << QUILLOMET_VERSION << '\n';
        return Success;
    }

    const QString dataFolder = parser.value(options.data);
    // An empty dataFolder means --data was not given; only a given path that is not a directory is
    // refused, with a hint.
    if (parser.isSet(options.data) && !QFileInfo(dataFolder).isDir())
        return usageError(QStringLiteral("--data %1: no such folder. %2")
                                  .arg(dataFolder, UserTables::newFolderHint(installFolder, dataFolder)));
    // The table alias must point at its folders before the lock is taken and any table is read.
    Database::setAliasFolders(alias, UserTables::baseballFolders(installFolder, dataFolder));
    // The window and the draft commands read the tables while they run:
    // under the folder's reader lock all along, so that an import never
    // replaces them under an open draft.
    std::optional<FolderLock> lock;
    // Without the lock nothing runs: the window shows the failure in its own way, and a command
    // prints it and exits with status 1.
    try {
        lock = UserTables::readLock(dataFolder);
    } catch (const Failure &failure) {
        if (window)
            return DraftDayApplication::fail(failure.text());
        err() << "quillomet-draft: " << failure.text() << '\n';
        return BadData;
    }
    // The lock is a local of main, so it is held until the window or the command returns.
    if (window)
        return DraftDayApplication::run(installFolder);
    return runCommand(parser, options);
}

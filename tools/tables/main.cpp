// quillomet-tables: a season of one's own in and out of the tables of the
// database `Baseball`. See its manual page and docs/tables.md.

#include "shell/InstallFolder.h"
#include "schema/TableSchema.h"
#include "platform/Failure.h"
#include "platform/db/Database.h"
#include "platform/db/FolderLock.h"
#include "platform/db/TableSwap.h"
#include "tools/tables/CsvValues.h"
#include "tools/tables/DatabankImport.h"
#include "tools/tables/NameCheck.h"
#include "tools/tables/TableCheck.h"
#include "tools/tables/TableExport.h"
#include "tools/tables/TableImport.h"
#include "platform/db/UserTables.h"
#include "tools/tables/ValueRules.h"
#include "tools/workbook/DraftdayBuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <csignal>
#include <optional>

#include <unistd.h>

namespace {

// Exit codes returned by every command and by main. BadData also covers a failure, since main
// turns a caught Failure or FolderInUse into BadData.
enum Status { Success = 0, BadData = 1, BadUsage = 2 };

using UserTables::alias;

// %1 is filled with the user's data folder (or the reason there is none), %2 with the install
// folder's Baseball folder and %3 with the table names. main does this only for --help.
const QString usage = QStringLiteral(R"(Usage: quillomet-tables COMMAND [OPTIONS] [ARGUMENTS]

  export [--data DIR] OUTDIR [TABLE...]   write each table (all nine by default) to OUTDIR/TABLE.csv
  import [--data DIR] [--encoding NAME] [--wait] FILE.csv...
                                          replace the tables named by the files' base names
  databank [--data DIR] [--lists] [--wait] SOURCE
                                          make the hitter and pitcher tables and the lineup cards
                                          from the baseball databank's CSV files in SOURCE
  check [--data DIR]                      check the nine tables as the screens use them
  workbook [--data DIR] FILE.xls          build the draft workbook from the tables in use
  reset [--wait] [TABLE...]               remove your copies, so that the shipped tables are used

Without --data, a table is read from your data folder when you have a copy
there, from the shipped season otherwise, and imports go to your data folder:
  your data folder:    %1
  the shipped season:  %2
With --data DIR, all nine tables are read and written in DIR.

An import, a databank or a reset is refused while a program has the tables
open (close it first, or add --wait); the others wait a little for an import
under way.

  --encoding NAME   utf-8 (the default, with or without a byte-order mark) or
                    windows-1252, for files saved by older spreadsheets
  --lists           databank: make the five lists and the moves from the new
                    season too
  --wait            wait for the programs that have the tables open to close
                    them (an import, a databank or a reset), or for an import
                    under way to finish, however long it takes
  -h, --help        show this text
  -v, --version     show the version

Tables: %3
Exit status: 0 success, 1 bad data or a failure, 2 bad usage.
)");

// A function-local static, so every caller writes through the same stream and buffer, created on
// first use.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Also the stream showProgress writes its '\r' lines to; it flushes after each one, so the line
// appears before the next chunk is read.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Built once in main from the parsed options and passed read-only to the chosen command.
struct Context {
    QString installFolder;
    QString dataFolder;    // --data, or empty
    Encoding encoding = Encoding::Utf8;
    bool wait = false;     // --wait
    bool rebuildLists = false;   // databank --lists

    // Where import and databank write: the --data folder when given, otherwise the user's own
    // baseball folder, even when the table is currently read from the shipped season.
    QString writeFolder() const { return dataFolder.isEmpty() ? UserTables::userBaseballFolder() : dataFolder; }
    // Resolves through the alias, which main points either at the --data folder or at the list of
    // baseball folders. It therefore gives the file actually read, and only after main has set the
    // alias.
    QString tablePath(const TableDefinition &table) const { return Database::tablePath(alias, table.fileName()); }
};

// The folder's lock as a reader while tables are read (see UserTables::readLock).
std::optional<FolderLock> readLock(const Context &context)
{
    // With --wait the reader waits without limit; otherwise it waits only readerWait for an import
    // under way. Callers bind the result to a local so the lock lasts until they return.
    return UserTables::readLock(context.dataFolder, context.wait ? FolderLock::noLimit : FolderLock::readerWait);
}

// Returns BadUsage so that a command can write `return usageError(...)` in one step.
int usageError(const QString &message)
{
    err() << "quillomet-tables: " << message << "\nTry 'quillomet-tables --help'.\n";
    return BadUsage;
}

// The tables named on the command line, all nine when none is; false (and a
// message) when a name is no table.
bool tablesNamed(const QStringList &names, QVector<const TableDefinition *> &tables)
{
    // Names are not de-duplicated: "export OUT BTRMAST BTRMAST" writes that table twice.
    for (const QString &name : names) {
        const TableDefinition *table = TableSchema::find(name);
        if (!table) {
            usageError(
                QStringLiteral("%1 is no table; the tables are %2").arg(name, TableSchema::tableNames().join(' ')));
            return false;
        }
        tables << table;
    }
    // Only when no name was given at all does the list become every table. Entries are appended,
    // so callers pass an empty vector.
    if (names.isEmpty())
        for (const TableDefinition &table : TableSchema::tables())
            tables << &table;
    return true;
}

int exportTables(const Context &context, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("export needs the folder to write to"));
    // The first argument is the output folder; any further arguments are table names.
    const QDir folder(arguments.first());
    QVector<const TableDefinition *> tables;
    if (!tablesNamed(arguments.mid(1), tables))
        return BadUsage;
    // Creates the folder and any missing parents. This happens before the lock is taken, so a bad
    // name or folder never waits on other processes.
    if (!folder.mkpath("."))
        throw Failure(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder.path())));
    const auto lock = readLock(context);
    for (const TableDefinition *table : tables) {
        const QString csv = folder.filePath(table->name + ".csv");
        exportTable(context.tablePath(*table), csv);
        out() << "Exported " << context.tablePath(*table) << " to " << csv << '\n';
    }
    return Success;
}

// Progress on a terminal: the file and how much of it is read, on one line
// that is ended before anything else is written there.
bool progressLineOpen = false;

// The percentage uses integer division: done 512 of size 2048 gives 25, and the line stays open. A
// size of 0 counts as 100%, so an empty file still prints one finished line. '\r' makes each call
// overwrite the previous one.
void showProgress(const QString &file, qint64 done, qint64 size)
{
    const int percent = size > 0 ? int(done * 100 / size) : 100;
    progressLineOpen = percent < 100;
    err() << '\r' << file << ": " << percent << '%' << (progressLineOpen ? "" : "\n");
    err().flush();
}

int importTables(const Context &context, const QStringList &files)
{
    if (files.isEmpty())
        return usageError(QStringLiteral("import needs one or more CSV files"));
    QSet<const TableDefinition *> named;
    // Every file is validated before any is read: each must name a table by its base name, and a
    // table may appear only once.
    for (const QString &file : files) {
        const TableDefinition *table = TableImport::tableOf(file);
        if (!table)
            return usageError(QStringLiteral("%1 names no table: call the file after its table, as BTRMAST.csv "
                                             "(the tables are %2)")
                                  .arg(file, TableSchema::tableNames().join(' ')));
        if (named.contains(table))
            return usageError(QStringLiteral("%1 is the second file for the table %2").arg(file, table->name));
        named.insert(table);
    }
    // Fails before any file is touched when the chosen encoding has no decoder on this system.
    if (!TextDecoder(context.encoding).isValid())
        throw Failure(QStringLiteral("This system cannot decode windows-1252 text"));

    ImportSettings settings;
    settings.folder = context.writeFolder();
    settings.banners = installedBanners(context.installFolder);
    settings.encoding = context.encoding;
    // Without --wait the writer does not wait for readers. A table held open surfaces as
    // FolderInUse, which main reports with the --wait hint.
    settings.wait = context.wait ? FolderLock::noLimit : FolderLock::noWait;
    // Progress is shown only when stderr is a terminal, so redirected output gets no '\r' lines.
    if (::isatty(STDERR_FILENO))
        settings.progress = showProgress;
    // An empty list means every file was imported; anything else is reported as a whole-import
    // refusal.
    const QStringList problems = TableImport(settings).run(files);
    if (progressLineOpen)
        err() << '\n';
    for (const QString &problem : problems)
        err() << problem << '\n';
    if (!problems.isEmpty()) {
        err() << "Nothing was imported: every table is as it was.\n";
        return BadData;
    }
    // tableOf cannot return null here, because the first loop refused every file naming no table.
    for (const QString &file : files)
        out() << "Imported " << file << " as " << QDir(settings.folder).filePath(TableImport::tableOf(file)->fileName())
              << '\n';
    return Success;
}

int convertDatabank(const Context &context, const QStringList &arguments)
{
    // Exactly one argument, the databank's source folder, is accepted.
    if (arguments.size() != 1)
        return usageError(QStringLiteral("databank needs the one folder of the databank's CSV files"));
    DatabankSettings settings;
    settings.source = arguments.first();
    settings.import.folder = context.writeFolder();
    settings.import.banners = installedBanners(context.installFolder);
    settings.import.wait = context.wait ? FolderLock::noLimit : FolderLock::noWait;
    // Resolves a table file through the alias, as Context::tablePath does, so the databank reads
    // the tables currently in use.
    settings.tableInUse = [](const QString &fileName) { return Database::tablePath(alias, fileName); };
    // Reading the tables in use waits like the read lock of the other commands. Writing the new
    // tables (import.wait) does not wait without --wait.
    settings.readWait = context.wait ? FolderLock::noLimit : FolderLock::readerWait;
    settings.rebuildLists = context.rebuildLists;
    DatabankImport databank(settings);
    const QStringList problems = databank.run();
    for (const QString &problem : problems)
        err() << problem << '\n';
    if (!problems.isEmpty()) {
        err() << "Nothing was imported: every table is as it was.\n";
        return BadData;
    }
    out() << "Converted " << databank.hitters() << " hitters and " << databank.pitchers() << " pitchers of 1997 from "
          << QDir::toNativeSeparators(settings.source) << "\nImported " << databank.tables().join(", ") << " into "
          << QDir::toNativeSeparators(settings.import.folder) << '\n';
    // The ranking line is printed only when the databank run reports one.
    if (!databank.listsRanking().isEmpty())
        out() << "The lists rank the players by " << databank.listsRanking() << ".\n";
    return Success;
}

// A link in a table's place that leads nowhere: the table is then read
// from the next folder, or not at all, and the user should know.
QStringList danglingLinks(const Context &context, const TableDefinition &table)
{
    QStringList problems;
    for (const QString &folder : UserTables::baseballFolders(context.installFolder, context.dataFolder)) {
        const QFileInfo place(QDir(folder).filePath(table.fileName()));
        if (place.isSymLink() && !place.exists())
            problems << QStringLiteral("%1: a link to %2, which does not exist: %3 is read instead")
                            .arg(QDir::toNativeSeparators(place.filePath()), place.symLinkTarget(),
                                 QDir::toNativeSeparators(context.tablePath(table)));
    }
    return problems;
}

int checkTables(const Context &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return usageError(QStringLiteral("check takes no arguments"));
    // One read lock covers all nine checks and the name warnings, so an import cannot land between
    // them.
    const auto lock = readLock(context);
    const TableCheck check(installedBanners(context.installFolder));
    int problems = 0;
    for (const TableDefinition &table : TableSchema::tables())
        for (const QString &problem : danglingLinks(context, table) + check.check(table, context.tablePath(table))) {
            out() << CsvValues::visible(problem) << '\n';
            ++problems;
        }
    // Names of another season are no fault the screens meet: only a warning.
    const QStringList warnings = NameCheck([](const QString &fileName) { return Database::tablePath(alias, fileName); })
                                     .warnings();
    // Warnings are printed and counted separately; they never change the exit status.
    for (const QString &warning : warnings)
        out() << CsvValues::visible(warning) << '\n';
    out() << (problems == 0 ? QStringLiteral("All nine tables are sound.")
                            : QStringLiteral("%1 problems found.").arg(problems))
          << '\n';
    if (!warnings.isEmpty())
        out() << warnings.size() << " warnings: names the lineup cards or the lists show that no player card holds.\n";
    return problems == 0 ? Success : BadData;
}

int buildWorkbook(const Context &context, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("workbook needs the one file to write"));
    // The workbook is built from the tables as resolved through the alias, under a read lock held
    // until the file is written.
    const auto lock = readLock(context);
    DraftdayBuilder([](const QString &fileName) { return Database::tablePath(alias, fileName); })
        .build()
        .save(arguments.first());
    out() << "Wrote " << arguments.first() << '\n';
    return Success;
}

int resetTables(const Context &context, const QStringList &arguments)
{
    QVector<const TableDefinition *> tables;
    if (!tablesNamed(arguments, tables))
        return BadUsage;
    // Always the user's own folder: main refuses --data for reset, so the shipped season and any
    // --data folder are never touched.
    const QDir folder(UserTables::userBaseballFolder());
    std::optional<FolderLock> lock;
    // The write lock is taken only when the folder exists; without it there are no copies to
    // remove, and the loop finds none.
    if (folder.exists())
        lock = FolderLock::write(folder.path(), context.wait ? FolderLock::noLimit : FolderLock::noWait);
    int removed = 0;
    for (const TableDefinition *table : tables) {
        QFile copy(folder.filePath(table->fileName()));
        // A table with no user copy is skipped silently; it is already read from the shipped
        // season.
        if (!copy.exists())
            continue;
        // A failed removal throws at once. Copies removed earlier in the loop stay removed.
        if (!copy.remove())
            throw Failure(QStringLiteral("Cannot remove %1: %2").arg(copy.fileName(), copy.errorString()));
        out() << "Removed " << copy.fileName() << '\n';
        ++removed;
    }
    // Finding nothing to remove is still a success.
    if (removed == 0)
        out() << "No copy to remove in " << folder.path() << '\n';
    return Success;
}

// For the tests of a killed or failing import only: QUILLOMET_TABLES_FAULT
// names the steps of the swap (TableSwap) at which this process stops dead
// ("kill:replace PITMAST.DB"), pauses ("stop:write journal") or fails as a
// file system without hard links would ("fail:link"); rules apart by ';'.
void installFaultRules()
{
    // Empty entries are dropped. With the variable unset or empty, no hook is installed at all.
    const QStringList rules = qEnvironmentVariable("QUILLOMET_TABLES_FAULT").split(';', Qt::SkipEmptyParts);
    if (rules.isEmpty())
        return;
    // Each step name is checked against every rule in order. A rule matches when the step starts
    // with the text after its first ':'. For example, "fail:link" matches a step "link PITMAST.DB"
    // and returns EPERM to the swap; returning 0 lets the step go ahead. A rule with no ':' has an
    // empty prefix, so it matches every step.
    TableSwap::setStepHook([rules](const QString &step) {
        for (const QString &rule : rules) {
            const QString action = rule.section(':', 0, 0);
            if (!step.startsWith(rule.section(':', 1)))
                continue;
            if (action == QLatin1String("kill"))
                ::raise(SIGKILL);
            // After SIGSTOP the process resumes here once continued and goes on checking the
            // remaining rules.
            if (action == QLatin1String("stop"))
                ::raise(SIGSTOP);
            if (action == QLatin1String("fail"))
                return EPERM;
        }
        return 0;
    });
}

// takesData and takesEncoding are consulted by main to refuse options a command does not take.
// --lists is checked by command name instead.
struct Command {
    const char *name;
    int (*run)(const Context &, const QStringList &);
    bool takesData;
    bool takesEncoding;
};

// Looked up by exact name. reset is the only command refused --data, and import the only one
// allowed --encoding.
const Command commands[] = {
    {"export", exportTables, true, false},   {"import", importTables, true, true},
    {"check", checkTables, true, false},      {"workbook", buildWorkbook, true, false},
    {"databank", convertDatabank, true, false},
    {"reset", resetTables, false, false},
};

}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("quillomet-tables");
    QCoreApplication::setApplicationVersion(QUILLOMET_VERSION);

    QCommandLineParser parser;
    // Descriptions are empty because --help prints the usage text, not the parser's generated
    // help.
    const QCommandLineOption data("data", "", "DIR");
    const QCommandLineOption encoding("encoding", "", "NAME");
    const QCommandLineOption lists("lists", "");
    const QCommandLineOption wait("wait", "");
    const QCommandLineOption help({"h", "help"}, "");
    const QCommandLineOption version({"v", "version"}, "");
    parser.addOptions({data, encoding, lists, wait, help, version});
    // Unknown options and missing option values end here with exit status 2.
    if (!parser.parse(application.arguments()))
        return usageError(parser.errorText());

    Context context;
    context.installFolder = InstallFolder::fromExecutable(QCoreApplication::applicationDirPath());
    // --help and --version are answered before a command is required, so they work alone.
    if (parser.isSet(help)) {
        out() << usage.arg(UserTables::userBaseballFolderOrReason(), QDir(context.installFolder).filePath("Baseball"),
                           TableSchema::tableNames().join(' '));
        return Success;
    }
    if (parser.isSet(version)) {
        out() << "quillomet-tables " << QUILLOMET_VERSION << '\n';
        return Success;
    }

    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no command given"));
    // The command name is removed; the remaining positional arguments go to the command.
    const QString name = arguments.takeFirst();
    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [&](const Command &c) { return name == QLatin1String(c.name); });
    if (command == std::end(commands))
        return usageError(QStringLiteral("unknown command '%1'").arg(name));
    if (parser.isSet(data) && !command->takesData)
        return usageError(QStringLiteral("%1 works on your data folder only; it takes no --data").arg(name));
    if (parser.isSet(encoding) && !command->takesEncoding)
        return usageError(QStringLiteral("only import takes --encoding"));
    if (parser.isSet(lists) && name != QLatin1String("databank"))
        return usageError(QStringLiteral("only databank takes --lists"));
    context.rebuildLists = parser.isSet(lists);
    // The encoding is parsed only when given; otherwise the Utf8 default from Context stays.
    if (parser.isSet(encoding) && !encodingFromName(parser.value(encoding), context.encoding))
        return usageError(
            QStringLiteral("unknown encoding '%1'; use utf-8 or windows-1252").arg(parser.value(encoding)));

    context.wait = parser.isSet(wait);
    // With --data, the alias points at that folder alone. Otherwise it gets the list of baseball
    // folders searched in turn.
    if (parser.isSet(data)) {
        context.dataFolder = parser.value(data);
        if (!QFileInfo(context.dataFolder).isDir())
            return usageError(QStringLiteral("--data %1: no such folder. %2")
                                  .arg(context.dataFolder,
                                       UserTables::newFolderHint(context.installFolder, context.dataFolder)));
        Database::setAliasPath(alias, context.dataFolder);
    } else {
        Database::setAliasFolders(alias, UserTables::baseballFolders(context.installFolder));
    }
    // Installed before any command runs, so every table swap in this process passes through the
    // hook.
    installFaultRules();
    try {
        return command->run(context, arguments);
    } catch (const FolderInUse &inUse) {
        err() << inUse.text() << " Or add --wait to wait until then.\n";
        return BadData;
    } catch (const Failure &failure) {
        err() << CsvValues::visible(failure.text()) << '\n';
        return BadData;
    }
}

/*
 * Runs the command-line draft commands. run looks the command up in a static table, checks the
 * argument count against that entry's minimum and maximum, and calls its handler. Each handler
 * opens the draft afresh through DraftLoader, acts on it and writes a short report to out,
 * throwing rather than returning on a refused pick or other failure. run turns PoolTooSmall into
 * bad usage (2) and any other Failure it catches into refused (1), with the message on err.
 */
#include "draftday/DraftCommands.h"

#include "draft/DraftFolder.h"
#include "draft/LeagueOptions.h"
#include "draftday/DraftExport.h"
#include "draftday/DraftLoader.h"

#include <QSaveFile>

#include <functional>
#include <map>

namespace {

using namespace DraftCommands;

// One table entry: the usage line, the allowed number of arguments after the command, and the
// handler that does the work.
struct Command {
    QString synopsis;
    int minimum;
    int maximum;
    std::function<int(const Request &, QTextStream &)> run;
};

QString teamLine(const Draft &draft, int team)
{
    const DraftState &state = draft.state();
    // Example: 1 open slot reads "1 open slot", while 3 read "3 open slots".
    const QString openText =
        QStringLiteral("%1 open slot%2").arg(state.openSlots(team)).arg(state.openSlots(team) == 1 ? "" : "s");
    // Snake drafts have no budget, so only the open slots are shown.
    if (!draft.setup().isAuction())
        return QStringLiteral("%1: %2").arg(draft.setup().teams[team], openText);
    const std::optional<Cents> maxBid = state.maxBid(team);
    return QStringLiteral("%1: %2 left, %3, max bid %4")
        .arg(draft.setup().teams[team], dollarText(state.budgetLeft(team)), openText,
             maxBid ? dollarText(*maxBid) : QStringLiteral("none"));
}

// Says what changed, and what a killed program's tables no longer hold.
void report(const Draft &draft, const QString &what, int team, QTextStream &out)
{
    for (const QString &missing : draft.missingPlayers())
        out << "Not in the tables any more (the pick is kept): " << missing << '\n';
    out << what << '\n' << teamLine(draft, team) << '\n';
}

int makeNew(const Request &request, QTextStream &out)
{
    // DraftLoader::create checks the name and works out the values before it writes the journal.
    const auto draft = DraftLoader::create(request.arguments[0], request.setup);
    out << "New " << draftKindName(draft->setup().kind) << " draft \"" << request.arguments[0] << "\": "
        << draft->setup().teams.size() << " teams (" << draft->setup().teams.join(", ") << "), "
        << draft->values().players.size() << " players in the pool\n"
        << DraftFolder::fileOf(request.arguments[0]) << '\n';
    return Success;
}

Cents priceOf(const Draft &draft, const Request &request)
{
    // Fewer than four arguments means no PRICE was given. That is refused in an auction unless the
    // pick is a keeper; otherwise the price is 0.
    if (request.arguments.size() < 4) {
        if (draft.setup().isAuction() && !request.keeper)
            throw PickRefused(QStringLiteral("An auction pick needs a PRICE."));
        return 0;
    }
    // A snake draft accepts a price only for a keeper.
    if (!draft.setup().isAuction() && !request.keeper)
        throw PickRefused(QStringLiteral("A snake draft has no prices; give none."));
    // Read as the league's budget is, "12" or "$12.50".
    LeagueSettings parsed;
    // The budget option's reader parses the text into a scratch LeagueSettings. A non-empty result
    // is its reason for rejecting the text and becomes the refusal "PRICE <reason>."
    const QString reason = leagueOption(QStringLiteral("budget"))->read(parsed, request.arguments[3]);
    if (!reason.isEmpty())
        throw PickRefused(QStringLiteral("PRICE %1.").arg(reason));
    return parsed.budget;
}

int pick(const Request &request, QTextStream &out)
{
    const auto draft = DraftLoader::open(request.arguments[0]);
    const PlayerLookup::Match match = draft->lookup().byName(request.arguments[1]);
    if (match.player < 0)
        throw PickRefused(match.problem.left(1).toUpper() + match.problem.mid(1) + '.');
    const int team = draft->setup().teamOf(request.arguments[2]);
    if (team < 0)
        throw PickRefused(draft->setup().unknownTeam(request.arguments[2]).replace(0, 1, "N") + '.');
    // The price is read only after the player and team are found, so a bad name is reported before
    // a bad price.
    draft->pick(draft->pickOf(match.player, team, priceOf(*draft, request), request.keeper));
    // The new pick is the last one in the state, so its index is the pick count minus one.
    report(*draft, draft->describe(int(draft->state().picks().size()) - 1), team, out);
    return Success;
}

int undoOrRedo(const Request &request, QTextStream &out)
{
    const auto draft = DraftLoader::open(request.arguments[0]);
    if (request.command == QLatin1String("undo")) {
        draft->undo();
        // After undo, the pick just undone is the first of undone().
        const Pick &undone = draft->undone().first();
        out << "Undone: " << undone.playerName() << " to " << draft->setup().teams[undone.team] << '\n'
            << teamLine(*draft, undone.team) << '\n';
        return Success;
    }
    draft->redo();
    const int last = int(draft->state().picks().size()) - 1;
    // After redo, the redone pick is the last done one, and its team's line is shown.
    report(*draft, QStringLiteral("Redone: ") + draft->describe(last), draft->state().picks()[last].team, out);
    return Success;
}

void writeFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any old file whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(path, file.errorString()));
}

int exportDraft(const Request &request, QTextStream &out)
{
    const auto draft = DraftLoader::open(request.arguments[0]);
    const QString picksFile = request.arguments[1];
    writeFile(picksFile, DraftExport::picks(*draft));
    // The standings go to a sibling file whose name is built from the picks file.
    writeFile(DraftExport::standingsFileOf(picksFile), DraftExport::standings(*draft));
    out << "Wrote " << picksFile << " (" << draft->state().picks().size() << " picks) and "
        << DraftExport::standingsFileOf(picksFile) << " (the standings)\n";
    return Success;
}

int list(const Request &, QTextStream &out)
{
    const QStringList names = DraftFolder::names();
    if (names.isEmpty())
        out << "No drafts yet in " << DraftFolder::path() << '\n';
    for (const QString &name : names) {
        // Each draft is opened on its own, so a draft that fails to open prints its reason and the
        // listing goes on.
        try {
            const auto journal = DraftJournal::open(DraftFolder::fileOf(name));
            const DraftJournal::History history = journal->history();
            out << name << ": " << draftKindName(journal->setup().kind) << ", " << journal->setup().teams.size()
                << " teams, " << history.done.size() << " picks"
                << (journal->isReadOnly() ? QStringLiteral(" (%1)").arg(journal->readOnlyReason()) : QString()) << '\n';
        } catch (const Failure &failure) {
            out << name << ": " << failure.text() << '\n';
        }
    }
    return Success;
}

const std::map<QString, Command> &commands()
{
    // Built once, on first use; its keys are the names isCommand accepts.
    static const std::map<QString, Command> table = {
        {"new", {"new DRAFT [--auction|--snake] [--team-names \"A,B,...\"] [SETTINGS]", 1, 1, makeNew}},
        {"pick", {"pick DRAFT PLAYER TEAM [PRICE] [--keeper]", 3, 4, pick}},
        {"undo", {"undo DRAFT", 1, 1, undoOrRedo}},
        {"redo", {"redo DRAFT", 1, 1, undoOrRedo}},
        {"export", {"export DRAFT FILE.csv", 2, 2, exportDraft}},
        {"list", {"list", 0, 0, list}},
    };
    return table;
}

}

bool DraftCommands::isCommand(const QString &command) { return commands().count(command) > 0; }

QString DraftCommands::synopsis()
{
    QStringList lines;
    // The names are given in a fixed order because the map would list them alphabetically.
    for (const QString name : {"new", "pick", "undo", "redo", "export", "list"})
        lines << QStringLiteral("       quillomet-draft ") + commands().at(name).synopsis;
    return lines.join('\n');
}

int DraftCommands::run(const Request &request, QTextStream &out, QTextStream &err)
{
    // at() throws on an unknown name, so callers must check isCommand first.
    const Command &command = commands().at(request.command);
    const auto count = request.arguments.size();
    if (count < command.minimum || count > command.maximum) {
        err << "quillomet-draft: usage: quillomet-draft " << command.synopsis << "\nTry 'quillomet-draft --help'.\n";
        return BadUsage;
    }
    try {
        return command.run(request, out);
    } catch (const PoolTooSmall &tooSmall) {
        err << "quillomet-draft: " << tooSmall.text() << '\n';
        return BadUsage;
    } catch (const Failure &failure) {
        err << "quillomet-draft: " << failure.text() << '\n';
        return Refused;
    }
}

/*
 * Opens or creates a draft, pairing its journal with league values worked out from the season
 * tables under the user alias. create checks the name first, then computes the values, and only
 * then makes the folder and the journal file. So a bad name or failing values leave no file
 * behind.
 */
#include "draftday/DraftLoader.h"

#include "draft/DraftFolder.h"
#include "draft/SeasonTables.h"
#include "platform/db/UserTables.h"

LeagueValues DraftLoader::valuesOf(const LeagueSettings &league)
{
    return LeagueValues::of(SeasonTables::read(SeasonTableFiles::of(UserTables::alias)), league);
}

std::unique_ptr<Draft> DraftLoader::open(const QString &name)
{
    auto journal = DraftJournal::open(DraftFolder::fileOf(name));
    // The values follow the league settings stored in the journal, not any current defaults.
    LeagueValues values = valuesOf(journal->setup().league);
    return std::make_unique<Draft>(std::move(journal), std::move(values));
}

std::unique_ptr<Draft> DraftLoader::create(const QString &name, const DraftSetup &setup)
{
    if (const QString problem = DraftFolder::nameProblem(name); !problem.isEmpty())
        throw Failure(QStringLiteral("\"%1\": %2.").arg(name, problem));
    // The values first: a league whose pool cannot fill its slots makes no draft.
    LeagueValues values = valuesOf(setup.league);
    DraftFolder::make();
    return std::make_unique<Draft>(DraftJournal::create(DraftFolder::fileOf(name), setup), std::move(values));
}

/*
 * Shared helpers for the draft-day tests. They locate the demo tables, compute league values over
 * them and cache them, point the data home at a temporary folder, create or reopen drafts, and
 * check a draft's state against figures recomputed from its picks. demoValues reads the tables
 * once and caches one LeagueValues per league key, so repeated lookups by tests and drafts cost
 * nothing after the first. checkInvariants returns an empty string when every check holds, and
 * otherwise the first mismatch it finds.
 */
#include "DraftFixture.h"

#include "draft/DraftFolder.h"
#include "draft/SeasonTables.h"

#include <QHash>
#include <QtGlobal>

#include <cmath>

// The path ends with a slash, so callers append file names directly.
QString demoTables() { return qEnvironmentVariable("QUILLOMET_TEST_SHARE") + QStringLiteral("/Baseball/"); }

LeagueValues demoValues(const LeagueSettings &league)
{
    // Static, so the tables are read on the first call only; a failure to read propagates to that
    // caller.
    static const SeasonTables tables =
        SeasonTables::read(demoTables() + QStringLiteral("BTRMAST.DB"), demoTables() + QStringLiteral("PITMAST.DB"));
    static QHash<QString, LeagueValues> cache;
    // The key covers teams, pool, categories and roster, so leagues that agree on these four share
    // one cached entry.
    const QString key = QStringLiteral("%1 %2 %3 %4").arg(league.teams).arg(poolName(league.pool))
                            .arg(categorySetName(league.categories), league.roster.text());
    if (!cache.contains(key))
        cache.insert(key, LeagueValues::of(tables, league));
    return cache.value(key);
}

// The previous value is kept so the destructor can put it back.
TestDataHome::TestDataHome() : m_previous(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", m_dir.path().toUtf8()); }

TestDataHome::~TestDataHome() { qputenv("XDG_DATA_HOME", m_previous); }

QString TestDataHome::path() const { return m_dir.path(); }

std::unique_ptr<Draft> newDemoDraft(const QString &name, DraftKind kind, const LeagueSettings &league)
{
    // Makes the drafts folder first, so the journal file can be created in it.
    DraftFolder::make();
    return std::make_unique<Draft>(DraftJournal::create(DraftFolder::fileOf(name), DraftSetup::standard(league, kind)),
                                   demoValues(league));
}

std::unique_ptr<Draft> openDemoDraft(const QString &name)
{
    auto journal = DraftJournal::open(DraftFolder::fileOf(name));
    // Values are computed for the league stored in the journal's setup, the one the draft was
    // created with.
    const LeagueSettings league = journal->setup().league;
    return std::make_unique<Draft>(std::move(journal), demoValues(league));
}

QVector<int> bestFirst(const Draft &draft) { return draft.values().bestFirst(); }

QString checkInvariants(const Draft &draft)
{
    const DraftState &state = draft.state();
    const LeagueSettings &league = draft.setup().league;
    Cents budgetsLeft = 0;
    int openSlots = 0;
    for (int team = 0; team < league.teams; ++team) {
        Cents spent = 0;
        for (int pick : state.team(team).picks)
            spent += state.picks()[pick].price;
        // The open slots are the roster's size less the picks the team has made.
        const int open = league.roster.size() - int(state.team(team).picks.size());
        if (state.budgetLeft(team) != league.budget - spent)
            return QStringLiteral("team %1: budget left %2, not %3")
                .arg(team + 1)
                .arg(state.budgetLeft(team))
                .arg(league.budget - spent);
        if (state.openSlots(team) != open)
            return QStringLiteral("team %1: %2 open slots, not %3").arg(team + 1).arg(state.openSlots(team)).arg(open);
        const std::optional<Cents> maxBid = state.maxBid(team);
        // A team with no open slot must have no max bid. Otherwise the max bid is the budget left
        // less the minimum for each other open slot: $248 left with 22 open at a $1 minimum gives
        // $227.
        if (open == 0 ? maxBid.has_value() : maxBid != state.budgetLeft(team) - league.minimumBid * (open - 1))
            return QStringLiteral("team %1: max bid %2").arg(team + 1).arg(maxBid.value_or(-1));
        if (maxBid && *maxBid < league.minimumBid)
            return QStringLiteral("team %1 cannot pay the minimum for its open slots").arg(team + 1);
        budgetsLeft += state.budgetLeft(team);
        openSlots += open;
    }
    // The money still free once every open slot across all teams has its minimum bid set aside.
    const Cents moneyLeft = budgetsLeft - league.minimumBid * openSlots;
    if (state.moneyLeft() != moneyLeft)
        return QStringLiteral("money left %1, not %2").arg(state.moneyLeft()).arg(moneyLeft);
    Cents valueLeft = 0;
    const QVector<PlayerValue> &values = draft.values().valuation.values;
    for (int player = 0; player < values.size(); ++player)
        if (!state.isTaken(player) && values[player].dollars > league.minimumBid)
            valueLeft += values[player].dollars - league.minimumBid;
    if (state.valueLeft() != valueLeft)
        return QStringLiteral("value left %1, not %2").arg(state.valueLeft()).arg(valueLeft);
    // Inflation must equal money left over value left; it is checked only when value is left,
    // since otherwise the ratio would divide by zero.
    if (valueLeft > 0 && std::abs(state.inflation() - double(moneyLeft) / double(valueLeft)) > 1e-12)
        return QStringLiteral("inflation %1").arg(state.inflation());
    const Standings &standings = state.standings();
    // Category points come from ranks 1 to n, which sum to n(n+1)/2; for 12 teams, 78 points per
    // category.
    const double perCategory = league.teams * (league.teams + 1) / 2.0;
    for (int category = 0; category < standings.categories.size(); ++category) {
        double sum = 0;
        for (int team = 0; team < league.teams; ++team)
            sum += standings.points[team][category];
        if (sum != perCategory)
            return QStringLiteral("%1: points add up to %2, not %3")
                .arg(categoryLabel(standings.categories[category])).arg(sum).arg(perCategory);
    }
    return {};
}

/*
 * Keeps a draft's journal, player values, player lookup and state together. The constructor
 * replays the journal's done picks into the state. Each pick, undo or redo is first checked, then
 * recorded by the journal, and only then applied to the state. m_undone mirrors the journal's
 * undone picks.
 */
#include "draft/Draft.h"

// Members initialize in declaration order: m_values is moved in before m_lookup reads its players,
// and m_journal exists before m_state asks it for the setup.
Draft::Draft(std::unique_ptr<DraftJournal> journal, LeagueValues values)
    : m_journal(std::move(journal)), m_values(std::move(values)), m_lookup(m_values.players),
      m_state(m_journal->setup(), m_values)
{
    const DraftJournal::History history = m_journal->history();
    for (const Pick &pick : history.done) {
        // A negative index means the pool no longer holds the player: he is listed as missing, and
        // his pick is still replayed with -1.
        const int player = m_lookup.find(pick.player);
        if (player < 0)
            m_missing << QStringLiteral("%1 (%2), taken by %3")
                             .arg(pick.playerName(), pick.player.team, setup().teams[pick.team]);
        // As it was made: a pick on file is never refused.
        m_state.add(pick, player >= 0 && m_state.isTaken(player) ? -1 : player);
    }
    m_undone = history.undone;
}

QString Draft::describe(int index) const
{
    const Pick &pick = m_state.picks()[index];
    // Snake-draft picks show a price only when they are keepers.
    const QString price =
        setup().isAuction() || pick.keeper ? QStringLiteral(" for %1").arg(dollarText(pick.price)) : QString();
    return QStringLiteral("%1 %2: %3 (%4, %5) to %6%7")
        .arg(pick.keeper ? QStringLiteral("Keeper") : QStringLiteral("Pick"))
        .arg(index + 1)
        .arg(pick.playerName(), pick.player.team, pick.eligible.text(), setup().teams[pick.team], price);
}

Pick Draft::pickOf(int player, int team, Cents price, bool keeper) const
{
    const Player &p = m_values.players[player];
    return Pick{p.key, p.eligible, team, price, keeper};
}

void Draft::pick(const Pick &pick)
{
    const int player = m_lookup.find(pick.player);
    if (player < 0)
        throw PickRefused(QStringLiteral("%1 is not in the league's pool.").arg(pick.playerName()));
    // The state's reason comes without its first capital or a closing period; both are added here.
    if (const QString reason = m_state.refusal(pick, player); !reason.isEmpty())
        throw PickRefused(reason.left(1).toUpper() + reason.mid(1) + '.');
    try {
        m_journal->recordPick(pick);
    } catch (const Failure &failure) {
        throw PickRefused(failure.text());
    }
    // A new pick clears the redo list, just as recordPick deletes the undone rows in the file.
    m_undone.clear();
    m_state.add(pick, player);
}

void Draft::undo()
{
    if (m_state.picks().isEmpty())
        throw PickRefused(QStringLiteral("There is no pick to undo."));
    try {
        m_journal->recordUndo();
    } catch (const Failure &failure) {
        throw PickRefused(failure.text());
    }
    // The pick just undone becomes the next to redo, matching the journal, which undoes its latest
    // done pick and redoes its earliest undone one.
    m_undone.prepend(m_state.picks().last());
    m_state.removeLast();
}

void Draft::redo()
{
    if (m_undone.isEmpty())
        throw PickRefused(QStringLiteral("There is no pick to redo."));
    try {
        m_journal->recordRedo();
    } catch (const Failure &failure) {
        throw PickRefused(failure.text());
    }
    const Pick pick = m_undone.takeFirst();
    // A redo is not checked again; a player the tables no longer hold is added as -1.
    m_state.add(pick, m_lookup.find(pick.player));
}

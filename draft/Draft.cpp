#include "draft/Draft.h"

Draft::Draft(std::unique_ptr<DraftJournal> journal, LeagueValues values)
    : m_journal(std::move(journal)), m_values(std::move(values)), m_lookup(m_values.players),
      m_state(m_journal->setup(), m_values)
{
    const DraftJournal::History history = m_journal->history();
    for (const Pick &pick : history.done)
        replay(pick);
    m_undone = history.undone;
}

void Draft::replay(const Pick &pick)
{
    const int player = m_lookup.find(pick.player);
    m_state.add(pick, player >= 0 && m_state.isTaken(player) ? -1 : player);
}

QStringList Draft::missingPlayers() const
{
    QStringList missing;
    for (const Pick &pick : m_state.picks())
        if (m_lookup.find(pick.player) < 0)
            missing << QStringLiteral("%1 (%2), taken by %3")
                           .arg(pick.playerName(), pick.player.team, setup().teams[pick.team]);
    return missing;
}

QString Draft::describe(int index) const
{
    const Pick &pick = m_state.picks()[index];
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
    if (const QString reason = m_state.refusal(pick, player); !reason.isEmpty())
        throw PickRefused(reason.left(1).toUpper() + reason.mid(1) + '.');
    try {
        m_journal->recordPick(pick);
    } catch (const Failure &failure) {
        throw PickRefused(failure.text());
    }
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
    m_state.add(pick, m_lookup.find(pick.player));
}

// The picks both sides share stay as they are; those after them are taken
// back and the file's made in their place.
bool Draft::follow()
{
    if (!m_journal->changedElsewhere())
        return false;
    const DraftJournal::History history = m_journal->history();
    const QVector<Pick> &picks = m_state.picks();
    qsizetype shared = 0;
    while (shared < picks.size() && shared < history.done.size() && picks[shared] == history.done[shared])
        ++shared;
    const bool changed = shared < picks.size() || shared < history.done.size() || m_undone != history.undone;
    while (m_state.picks().size() > shared)
        m_state.removeLast();
    for (qsizetype pick = shared; pick < history.done.size(); ++pick)
        replay(history.done[pick]);
    m_undone = history.undone;
    return changed;
}

/*
 * Decides which of the player table's rows the board shows and sorts them by SortRole. Each setter
 * stores one criterion and makes the proxy filter its rows again. filterAcceptsRow then tests
 * taken, position, side and name in turn against the session's current draft.
 */
#include "draftday/PlayerFilter.h"

#include "draft/PlayerLookup.h"
#include "draftday/DraftSession.h"
#include "draftday/PlayerTableModel.h"

PlayerFilter::PlayerFilter(DraftSession &session, QObject *parent) : QSortFilterProxyModel(parent), m_session(session)
{
    setSortRole(PlayerTableModel::SortRole);
    // Dynamic sorting and filtering re-test rows as the source model reports changes, so a pick
    // can hide a newly taken player.
    setDynamicSortFilter(true);
}

void PlayerFilter::setPosition(std::optional<Position> position, Side side)
{
    m_position = position;
    m_side = side;
    invalidateRowsFilter();
}

void PlayerFilter::setShowTaken(bool showTaken)
{
    m_showTaken = showTaken;
    invalidateRowsFilter();
}

void PlayerFilter::setSearchText(const QString &text)
{
    // The search text is folded once here, so each row's test compares against the folded form.
    m_search = PlayerLookup::fold(text.trimmed());
    invalidateRowsFilter();
}

int PlayerFilter::playerAt(int row) const
{
    return mapToSource(index(row, 0)).data(PlayerTableModel::PlayerRole).toInt();
}

bool PlayerFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const int player = static_cast<const PlayerTableModel *>(sourceModel())->playerAt(sourceRow);
    const Draft &draft = m_session.draft();
    if (!m_showTaken && draft.state().isTaken(player))
        return false;
    const Player &p = draft.values().players[player];
    if (m_position && !p.eligible.contains(*m_position))
        return false;
    // Side::Hitters drops pitchers even when no position is set; Side::Everyone adds no test.
    if (m_side == Side::Hitters && p.isPitcher())
        return false;
    return m_search.isEmpty() || draft.lookup().nameHolds(player, m_search);
}

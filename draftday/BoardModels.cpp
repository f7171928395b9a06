/*
 * Table models for the draft board. Each subclass gives only its row count and cell text, and
 * BoardModel turns these into Qt's model interface. Every model listens to the session's changed
 * signal. On it, refresh compares the rows there are now with m_rowsShown, the count the views
 * were last told of, and either resets the model or reports that all cells changed in place. The
 * cells are read from the session's draft each time a view asks, so no cell text is kept between
 * changes.
 */
#include "draftday/BoardModels.h"

#include "draftday/DraftSession.h"

#include <QPalette>

#include <algorithm>
#include <numeric>

BoardModel::BoardModel(DraftSession &session, QStringList headings, QObject *parent)
    : QAbstractTableModel(parent), m_session(session), m_headings(std::move(headings))
{
    // The team passed with changed is not used: every model redraws all its cells whatever team
    // moved.
    connect(&session, &DraftSession::changed, this, &BoardModel::refresh);
}

void BoardModel::refresh()
{
    const int count = rows();
    // dataChanged cannot tell the views that the row count changed, so a different count needs a
    // reset. Example: a pick adds a pick-log row, 5 shown against 6 now, so the model resets.
    if (count != m_rowsShown)
        return resetRows();
    // With no rows, index(count - 1, ...) would be invalid, so nothing is signalled.
    if (count > 0)
        emit dataChanged(index(0, 0), index(count - 1, columnCount() - 1));
}

void BoardModel::resetRows(const std::function<void()> &change)
{
    // The change runs between begin and end, and the count is taken after it. This way the views
    // never see rows that disagree with m_rowsShown, for example while a roster switches team.
    beginResetModel();
    if (change)
        change();
    m_rowsShown = rows();
    endResetModel();
}

int BoardModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The first count is recorded lazily; m_rowsShown is mutable so this const call can set it.
    // After that it changes only in resetRows.
    if (m_rowsShown < 0)
        m_rowsShown = rows();
    return m_rowsShown;
}

int BoardModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_headings.size()); }

QVariant BoardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headings.value(section);
    return {};
}

QVariant BoardModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Columns from firstFigure on are aligned right. The base default of 1 covers every column
        // but the first; the pick log's 4 covers Price and $.
        return index.column() >= firstFigure() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ForegroundRole:
        // Greyed rows take the palette's disabled text brush; the base greyed is always false, so
        // only models that override it grey any rows.
        return greyed(index.row()) ? QVariant(QPalette().brush(QPalette::Disabled, QPalette::Text)) : QVariant();
    default:
        return {};
    }
}

namespace {

// Lists each position with open slots, in allPositions order, skipping those with none. The count
// follows the code only when it is above one: one slot shows the code alone, two outfield slots
// show the outfield code then 2.
QString openSlotText(const RosterPlacement &placement)
{
    QStringList open;
    for (Position position : allPositions)
        if (const int count = placement.open[positionIndex(position)])
            open << (count > 1 ? QStringLiteral("%1 %2").arg(positionCode(position)).arg(count)
                               : positionCode(position));
    return open.join(QStringLiteral(", "));
}

// A picked player no longer in the tables has no base dollars.
QString baseDollarsText(const Draft &draft, int player)
{
    return player < 0 ? QString() : dollarText(draft.values().valuation.values[player].dollars, CentsShown::Always);
}

QString priceText(const Draft &draft, const Pick &pick)
{
    // Snake picks carry no price unless they are keepers, so their price cell is blank.
    return draft.setup().isAuction() || pick.keeper ? dollarText(pick.price) : QString();
}

}

TeamsModel::TeamsModel(DraftSession &session, QObject *parent)
    : BoardModel(session, {"Team", "Left", "Max bid", "Open", "Place", "Open slots"}, parent)
{
}

int TeamsModel::rows() const { return int(m_session.draft().setup().teams.size()); }

QString TeamsModel::cell(int row, int column) const
{
    const Draft &draft = m_session.draft();
    const DraftState &state = draft.state();
    switch (column) {
    case 0: return draft.setup().teams[row];
    case 1: return dollarText(state.budgetLeft(row));
    case 2: return state.maxBid(row) ? dollarText(*state.maxBid(row)) : QStringLiteral("–");
    case 3: return QString::number(state.openSlots(row));
    case 4: return QString::number(state.standings().place[row]);
    default: return openSlotText(state.team(row).placement);
    }
}

RosterModel::RosterModel(DraftSession &session, QObject *parent)
    : BoardModel(session, {"Slot", "Player", "Pos", "Price", "$"}, parent)
{
}

void RosterModel::setTeam(int team)
{
    // Goes through resetRows so that the new team's pick count becomes m_rowsShown inside the
    // reset. Setting m_team alone would leave the views with the old team's row count.
    resetRows([&] { m_team = team; });
}

int RosterModel::rows() const { return int(m_session.draft().state().team(m_team).picks.size()); }

QString RosterModel::cell(int row, int column) const
{
    const Draft &draft = m_session.draft();
    const DraftState::Team &team = draft.state().team(m_team);
    const int index = team.picks[row];
    const Pick &pick = draft.state().picks()[index];
    // playerOfPick is negative for a pick whose player the tables no longer hold; the Player cell
    // marks such a pick and its $ cell is left blank.
    const int player = draft.state().playerOfPick(index);
    switch (column) {
    // Row r is the team's r-th pick, and slotOf uses the same row to give the slot that pick
    // fills.
    case 0: return positionCode(team.placement.slotOf[row]) + (pick.keeper ? QStringLiteral(" (keeper)") : QString());
    case 1: return pick.playerName() + (player < 0 ? QStringLiteral(" (not in the tables)") : QString());
    case 2: return pick.eligible.text();
    case 3: return priceText(draft, pick);
    default: return baseDollarsText(draft, player);
    }
}

StandingsModel::StandingsModel(DraftSession &session, QObject *parent)
    : BoardModel(session, [&] {
          QStringList headings{"Place", "Team"};
          for (Category category : leagueCategories(session.draft().setup().league.categories))
              headings << categoryLabel(category);
          return headings << "Points";
      }(), parent)
{
}

int StandingsModel::rows() const { return int(m_session.draft().setup().teams.size()); }

QString StandingsModel::cell(int place, int column) const
{
    const Standings &standings = m_session.draft().state().standings();
    // Best first: the teams in the order of their places, ties in team order.
    QVector<int> order(standings.place.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps teams with equal places in team order. Example: places {2, 1, 2} give the
    // order {1, 0, 2}, so row 0 shows team 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return standings.place[a] < standings.place[b]; });
    const int row = order[place];
    if (column == 0)
        return QString::number(standings.place[row]);
    if (column == 1)
        return m_session.draft().setup().teams[row];
    // Columns from 2 on are categories, and the one past the last category is Points. Example:
    // with five categories, column 7 shows the total points.
    const int category = column - 2;
    if (category >= standings.categories.size())
        return QString::number(standings.totalPoints[row]);
    return QStringLiteral("%1 (%2)").arg(standings.totalText(row, category)).arg(standings.points[row][category]);
}

PickLogModel::PickLogModel(DraftSession &session, QObject *parent)
    : BoardModel(session, {"#", "Team", "Player", "Pos", "Price", "$"}, parent)
{
}

int PickLogModel::rows() const
{
    // Both the done picks and the undone ones waiting to be redone get a row.
    return int(m_session.draft().state().picks().size() + m_session.draft().undone().size());
}

// The undone picks take the top rows, 0 to undone - 1.
bool PickLogModel::greyed(int row) const { return row < m_session.draft().undone().size(); }

QString PickLogModel::cell(int row, int column) const
{
    const Draft &draft = m_session.draft();
    const int undone = int(draft.undone().size());
    const int done = int(draft.state().picks().size());
    // Undone picks on top, the last to redo first; then the picks, newest first.
    const int number = greyed(row) ? done + undone - row : done - (row - undone);
    const Pick &pick = greyed(row) ? draft.undone()[undone - 1 - row] : draft.state().picks()[number - 1];
    // Undone picks are not in the state, so their player is found by key through the lookup
    // instead of playerOfPick.
    const int player = greyed(row) ? draft.lookup().find(pick.player) : draft.state().playerOfPick(number - 1);
    switch (column) {
    case 0:
        // Undone picks show their number in brackets; done keepers show K instead of a number.
        return greyed(row)   ? QStringLiteral("(%1)").arg(number)
               : pick.keeper ? QStringLiteral("K")
                             : QString::number(number);
    case 1: return draft.setup().teams[pick.team];
    case 2: return pick.playerName();
    case 3: return pick.eligible.text();
    case 4: return priceText(draft, pick);
    default: return baseDollarsText(draft, player);
    }
}

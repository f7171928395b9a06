/*
 * Serves the whole pool as a read-only table with one row per player, in the bestFirst order fixed
 * at construction. data answers with display text, a sort value, the player's pool index, right
 * alignment for the figure columns and a greyed colour for taken players. figure gives each
 * column's raw number and text formats it; SortRole falls back to the text for columns that have
 * no figure. On each session change, draftChanged marks the row of the picked or undone player as
 * changed, along with the Today cells of the top rows.
 */
#include "draftday/PlayerTableModel.h"

#include "draftday/DraftSession.h"

#include <QBrush>
#include <QPalette>
#include <QRegularExpression>

#include <cmath>

namespace {

// Indexed by Column, so the order here must follow the enum.
const char *const headings[PlayerTableModel::ColumnCount] = {"Player", "Club", "Pos", "$",   "Today", "AB",
                                                             "AVG",    "HR",   "R",   "RBI", "SB",    "IP",
                                                             "W",      "SV",   "SO",  "ERA", "WHIP",  "Taken by"};

// An empty tip means no tooltip: headerData tests the first character.
const char *const tips[PlayerTableModel::ColumnCount] = {
    "",
    "1998 club",
    "Positions he is eligible at",
    "Base dollars in this league",
    "Today's price: the base dollars with the inflation of the money left",
    "Projected at-bats",
    "Projected batting average",
    "Projected home runs",
    "Projected runs",
    "Projected runs batted in",
    "Projected stolen bases",
    "Projected innings",
    "Projected wins",
    "Projected saves",
    "Projected strikeouts",
    "Projected earned-run average",
    "Projected walks and hits per inning",
    "The team that took him"};

// Rounds to whole outs, then writes full innings, a dot and the leftover outs: 541.4 outs round to
// 541, shown as 180.1.
QString innings(double outs)
{
    const long whole = std::lround(outs);
    return QStringLiteral("%1.%2").arg(whole / 3).arg(whole % 3);
}

}

PlayerTableModel::PlayerTableModel(DraftSession &session, QObject *parent)
    : QAbstractTableModel(parent), m_session(session), m_players(session.draft().values().bestFirst())
{
    // m_rowOf inverts m_players, so rowOf(playerAt(r)) is r for every row.
    m_rowOf.resize(m_players.size());
    for (int row = 0; row < m_players.size(); ++row)
        m_rowOf[m_players[row]] = row;
    m_lastPicks = int(session.draft().state().picks().size());
    const Cents minimum = session.draft().setup().league.minimumBid;
    // Counts the leading rows worth more than the minimum bid, stopping at the first row at or
    // under it. For example, base dollars of 4000, 2500, 100 and 90 cents with a 100 minimum give
    // two priced rows.
    while (m_pricedRows < m_players.size()
           && session.draft().values().valuation.values[m_players[m_pricedRows]].dollars > minimum)
        ++m_pricedRows;
    connect(&session, &DraftSession::changed, this, &PlayerTableModel::draftChanged);
}

int PlayerTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_players.size()); }

int PlayerTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PlayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(headings[section]);
    if (role == Qt::ToolTipRole && *tips[section])
        return QString::fromLatin1(tips[section]);
    return {};
}

QVariant PlayerTableModel::figure(int player, int column) const
{
    const Draft &draft = m_session.draft();
    const Player &p = draft.values().players[player];
    const HittingLine &h = p.projection.hitting;
    const PitchingLine &pitching = p.projection.pitching;
    const bool pitcher = p.isPitcher();
    switch (column) {
    // Each kind's columns give an invalid QVariant for players of the other kind, which text turns
    // into a blank cell.
    case AtBats: return pitcher ? QVariant() : h.atBats();
    case Average: return pitcher ? QVariant() : h.average();
    case HomeRuns: return pitcher ? QVariant() : h[Hitting::HomeRuns];
    case Runs: return pitcher ? QVariant() : h[Hitting::Runs];
    case RunsBattedIn: return pitcher ? QVariant() : h[Hitting::RunsBattedIn];
    case StolenBases: return pitcher ? QVariant() : h[Hitting::StolenBases];
    // This column holds outs; text converts them into innings.
    case Innings: return pitcher ? pitching.outs() : QVariant();
    case Wins: return pitcher ? pitching[Pitching::Wins] : QVariant();
    case Saves: return pitcher ? pitching[Pitching::Saves] : QVariant();
    case Strikeouts: return pitcher ? pitching[Pitching::Strikeouts] : QVariant();
    case EarnedRunAverage: return pitcher ? pitching.earnedRunAverage() : QVariant();
    case Whip: return pitcher ? pitching.walksAndHitsPerInning() : QVariant();
    // Today's price orders as the base dollars do: sorting by it never moves a row after a pick.
    case Dollars: case Today: return draft.values().valuation.values[player].dollars;
    default: return {};
    }
}

QString PlayerTableModel::text(int player, int column) const
{
    const Draft &draft = m_session.draft();
    const Player &p = draft.values().players[player];
    switch (column) {
    case Name: return p.key.lastName + QStringLiteral(", ") + p.key.firstName;
    case Club: return p.key.team;
    case Positions: return p.eligible.text();
    case Dollars: return dollarText(draft.values().valuation.values[player].dollars, CentsShown::Always);
    case Today: return dollarText(draft.state().priceToday(player), CentsShown::Always);
    case TakenBy: {
        // A negative pickOf means the player is not taken, so the cell is blank.
        const int pick = draft.state().pickOf(player);
        return pick < 0 ? QString() : draft.setup().teams[draft.state().picks()[pick].team];
    }
    default: break;
    }
    // Columns with no text case fall through to their figure, and an invalid figure becomes a
    // blank cell.
    const QVariant value = figure(player, column);
    if (!value.isValid())
        return {};
    const double number = value.toDouble();
    switch (column) {
    // Three decimals without the leading zero, so 0.287 shows as .287.
    case Average: return QString::number(number, 'f', 3).remove(QRegularExpression("^0"));
    case Innings: return innings(number);
    case EarnedRunAverage: case Whip: return QString::number(number, 'f', 2);
    // Counting figures are rounded to whole numbers: 24.6 home runs show as 25.
    default: return QString::number(std::lround(number));
    }
}

QVariant PlayerTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int player = m_players[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(player, index.column());
    case SortRole: {
        const QVariant value = figure(player, index.column());
        // Sorts by the number where there is one, so 10 comes after 9; Name, Club, Positions and
        // TakenBy sort by their text.
        return value.isValid() ? value : QVariant(text(player, index.column()));
    }
    case PlayerRole:
        return player;
    case Qt::TextAlignmentRole:
        // Columns from Dollars up to, but not including, TakenBy are right aligned.
        return index.column() >= Dollars && index.column() < TakenBy ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                     : QVariant();
    case Qt::ForegroundRole:
        // Taken players are drawn in the palette's disabled text colour.
        return m_session.draft().state().isTaken(player)
                   ? QVariant(QPalette().brush(QPalette::Disabled, QPalette::Text))
                   : QVariant();
    default:
        return {};
    }
}

// A pick changes one player's row, and the prices of those worth more than
// the minimum: the top of the board, since it is ordered by base dollars.
void PlayerTableModel::draftChanged()
{
    const DraftState &state = m_session.draft().state();
    const int picks = int(state.picks().size());
    QVector<int> changedPlayers;
    // More picks than last time means a new pick, and its player is the last pick's. Otherwise the
    // change is treated as an undo, and the first undone pick's player is looked up.
    if (picks > m_lastPicks)
        changedPlayers << state.playerOfPick(picks - 1);
    else if (!m_session.draft().undone().isEmpty())
        changedPlayers << m_session.draft().lookup().find(m_session.draft().undone().first().player);
    // Remembering the count lets the next change tell a new pick from an undo.
    m_lastPicks = picks;
    for (int player : changedPlayers)
        if (player >= 0)
            emit dataChanged(index(m_rowOf[player], 0), index(m_rowOf[player], ColumnCount - 1));
    // Only the priced top rows change price with inflation, so only their Today cells are
    // reported, and only for display.
    if (m_pricedRows > 0)
        emit dataChanged(index(0, Today), index(m_pricedRows - 1, Today), {Qt::DisplayRole});
}

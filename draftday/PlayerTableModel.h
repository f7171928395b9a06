#pragma once

#include <QAbstractTableModel>
#include <QVector>

class DraftSession;

// The league's players, best first: name, club, positions, base dollars,
// today's price, the projected line (a hitter's or a pitcher's, the other
// kind's columns empty) and who took him. SortRole gives each column's
// figure for sorting; filters read the roles below.
class PlayerTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Club, Positions, Dollars, Today, AtBats, Average, HomeRuns, Runs, RunsBattedIn, StolenBases,
                  Innings, Wins, Saves, Strikeouts, EarnedRunAverage, Whip, TakenBy, ColumnCount };
    enum Role { SortRole = Qt::UserRole, PlayerRole };

    explicit PlayerTableModel(DraftSession &session, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The pool's place of the player on a row, and back.
    int playerAt(int row) const { return m_players[row]; }
    int rowOf(int player) const { return m_rowOf[player]; }

private:
    void draftChanged();
    QVariant figure(int player, int column) const;
    QString text(int player, int column) const;

    DraftSession &m_session;
    QVector<int> m_players;   // best first
    QVector<int> m_rowOf;
    int m_lastPicks = 0;
    int m_pricedRows = 0;   // the top rows, worth more than the minimum: their price follows the inflation
};

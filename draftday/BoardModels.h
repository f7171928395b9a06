#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

class DraftSession;

// A small table of the board (a row a team, or a pick) worked out anew after
// every pick. Where the rows stay as many, their cells change in place, so
// that the views keep their current row and selection.
class BoardModel : public QAbstractTableModel {
    Q_OBJECT

public:
    BoardModel(DraftSession &session, QStringList headings, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void refresh();

protected:
    virtual int rows() const = 0;
    virtual QString cell(int row, int column) const = 0;
    // Figures are aligned right; the columns from this one on.
    virtual int firstFigure() const { return 1; }
    virtual bool greyed(int) const { return false; }

    // Work the rows out anew, as many as there are now.
    void resetRows(const std::function<void()> &change = {});

    DraftSession &m_session;

private:
    QStringList m_headings;
    mutable int m_rowsShown = -1;   // the rows the views were told of; -1 until first asked
};

// Each team: money left, max bid, open slots by position, place in the standings.
class TeamsModel : public BoardModel {
public:
    TeamsModel(DraftSession &session, QObject *parent);

protected:
    int rows() const override;
    QString cell(int row, int column) const override;
};

// One team's players by roster slot, with their prices.
class RosterModel : public BoardModel {
public:
    RosterModel(DraftSession &session, QObject *parent);
    void setTeam(int team);
    int team() const { return m_team; }

protected:
    int rows() const override;
    QString cell(int row, int column) const override;
    int firstFigure() const override { return 3; }

private:
    int m_team = 0;
};

// The projected standings, best first: each category's total and points, and the sum.
class StandingsModel : public BoardModel {
public:
    StandingsModel(DraftSession &session, QObject *parent);

protected:
    int rows() const override;
    QString cell(int row, int column) const override;
    int firstFigure() const override { return 2; }
};

// The picks, newest first; picks undone (and so to redo) greyed above them.
class PickLogModel : public BoardModel {
public:
    PickLogModel(DraftSession &session, QObject *parent);

protected:
    int rows() const override;
    QString cell(int row, int column) const override;
    int firstFigure() const override { return 4; }
    bool greyed(int row) const override;
};

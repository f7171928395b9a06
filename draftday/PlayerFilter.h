#pragma once

#include "draft/Positions.h"

#include <QSortFilterProxyModel>

#include <optional>

class DraftSession;

// Which of the board's players are shown: those of a position (or all
// hitters, or everyone), available ones only or all, and those whose last
// or first name holds the search text, ignoring letter case and accents.
class PlayerFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    enum class Side { Everyone, Hitters };

    PlayerFilter(DraftSession &session, QObject *parent = nullptr);

    // A position, or none for everyone (or every hitter).
    void setPosition(std::optional<Position> position, Side side = Side::Everyone);
    void setShowTaken(bool showTaken);
    void setSearchText(const QString &text);

    // The pool's place of the player on a shown row.
    int playerAt(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    DraftSession &m_session;
    std::optional<Position> m_position;
    Side m_side = Side::Everyone;
    bool m_showTaken = false;
    QString m_search;   // folded
};

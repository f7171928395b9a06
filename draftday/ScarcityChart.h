#pragma once

#include "draft/Positions.h"

#include <QChartView>
#include <QVector>

class DraftSession;
class QBarSet;

// Positional scarcity: the dollars above the minimum still available at each
// position beside what the pool held before the first pick, so that a
// position running dry shows as a short bar next to a tall one.
class ScarcityChart : public QChartView {
    Q_OBJECT

public:
    explicit ScarcityChart(QWidget *parent = nullptr);
    void setSession(DraftSession *session);

    // The positions shown and the dollars left at each, in whole dollars.
    static const QVector<Position> &positions();
    QList<qreal> dollarsLeft() const;

private:
    void refresh();

    DraftSession *m_session = nullptr;
    QBarSet *m_start;
    QBarSet *m_left;
};

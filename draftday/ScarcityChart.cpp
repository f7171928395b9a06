/*
 * Draws two bars per position, the dollars held at the start of the draft and those left now, read
 * from the session's draft state. The chart, both bar sets and both axes are built once in the
 * constructor. refresh replaces both sets' values and rescales the dollar axis on every session
 * change.
 */
#include "draftday/ScarcityChart.h"

#include "draftday/DraftSession.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>

#include <memory>

const QVector<Position> &ScarcityChart::positions()
{
    // This order is the order of the bar categories and of the values that dollarsLeft returns.
    static const QVector<Position> shown = {Position::Catcher,  Position::FirstBase, Position::SecondBase,
                                            Position::ThirdBase, Position::Shortstop, Position::Outfield,
                                            Position::Pitcher};
    return shown;
}

ScarcityChart::ScarcityChart(QWidget *parent)
    : QChartView(parent), m_start(new QBarSet(QStringLiteral("At the start"))),
      m_left(new QBarSet(QStringLiteral("Left")))
{
    auto *series = new QBarSeries;
    series->append(m_start);
    series->append(m_left);
    auto *chart = new QChart;
    chart->addSeries(series);
    QStringList codes;
    for (Position position : positions())
        codes << positionCode(position);
    auto *categories = new QBarCategoryAxis;
    categories->append(codes);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto *dollars = new QValueAxis;
    dollars->setLabelFormat(QStringLiteral("$%d"));
    chart->addAxis(dollars, Qt::AlignLeft);
    series->attachAxis(dollars);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The view made a chart of its own, which it lets go of when given another.
    const std::unique_ptr<QChart> empty(this->chart());
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Dollars still available at each position"));
}

void ScarcityChart::setSession(DraftSession *session)
{
    m_session = session;
    if (session)
        connect(session, &DraftSession::changed, this, &ScarcityChart::refresh);
    refresh();
}

QList<qreal> ScarcityChart::dollarsLeft() const
{
    QList<qreal> left;
    for (int i = 0; i < m_left->count(); ++i)
        left << m_left->at(i);
    return left;
}

void ScarcityChart::refresh()
{
    QList<qreal> start, left;
    qreal highest = 0;
    for (Position position : positions()) {
        const DraftState *state = m_session ? &m_session->draft().state() : nullptr;
        // Cents are divided by 100 to show whole dollars; with no session every bar is zero.
        start << (state ? qreal(state->dollarsAtStartAt(position) / 100) : 0);
        left << (state ? qreal(state->dollarsLeftAt(position) / 100) : 0);
        // The axis height follows the tallest start bar.
        highest = std::max(highest, start.last());
    }
    // Both sets are emptied and refilled, so each holds exactly one value per position, in
    // category order.
    m_start->remove(0, m_start->count());
    m_start->append(start);
    m_left->remove(0, m_left->count());
    m_left->append(left);
    // Round ticks ($250, $500, ...) read at a glance; an empty board still shows a scale.
    auto *dollars = static_cast<QValueAxis *>(chart()->axes(Qt::Vertical).first());
    dollars->setRange(0, std::max<qreal>(highest, 100));
    dollars->applyNiceNumbers();
}

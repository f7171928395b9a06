#include "platform/controls/TDBText.h"

#include "platform/forms/Look.h"

#include <QPainter>
#include <QStyle>

TDBText::TDBText(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    m_link.onDataChange = [this] { refresh(); };
}

void TDBText::refresh() { setText(m_link.fieldDisplayText()); }

void TDBText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    // Two pixels either side keep the letters off a border drawn round the box.
    painter.setFont(Look::fittedFont(font(), text(), area.width() - 2 * 2));
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

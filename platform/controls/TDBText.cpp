/*
 * Keeps a label's text equal to its linked field's display text and draws that text in a font
 * shrunk to fit the box. A change of text, font or size only marks the fit as due. The fitting
 * runs at the next paint, so several changes between paints cost one fit.
 */
#include "platform/controls/TDBText.h"

#include "platform/forms/Look.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TDBText::TDBText(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    m_link.onDataChange = [this] { refresh(); };
}

void TDBText::refresh()
{
    const QString shown = m_link.fieldDisplayText();
    // When the text is unchanged, setText is skipped and the fitted font is kept, so a repeated
    // record event causes no refit.
    if (shown == text())
        return;
    setText(shown);
    m_fitDue = true;
}

void TDBText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_fitDue = true;
    QLabel::changeEvent(event);
}

void TDBText::resizeEvent(QResizeEvent *event)
{
    m_fitDue = true;
    QLabel::resizeEvent(event);
}

void TDBText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
    const QRect area = contentsRect();
    if (m_fitDue) {
        // Two pixels either side keep the letters off a border drawn round the box.
        m_fitted = Look::fittedFont(font(), text(), area.width() - 2 * 2);
        m_fitDue = false;
    }
    painter.setFont(m_fitted);
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

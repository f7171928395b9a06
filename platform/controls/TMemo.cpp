/*
 * Shows text with zero-width joiners added where Qt would break a line other than after a blank.
 * It keeps the caller's text apart from what is shown, and removes its own joiners again from
 * copied selections. SetText feeds wrappedAtBlanks, and m_joined tells createMimeDataFromSelection
 * whether there is anything to remove.
 */
#include "platform/controls/TMemo.h"

#include <QMimeData>
#include <QTextBoundaryFinder>

namespace {

constexpr QChar joiner(0x200D);

}

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent) { setLineWrapMode(QPlainTextEdit::WidgetWidth); }

QString TMemo::wrappedAtBlanks(const QString &text)
{
    if (text.contains(joiner))
        return text;
    QString shown;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    // A boundary at 0 or at the end gets no joiner: in "a-b" the break after the hyphen gives
    // "a-", a joiner, then "b".
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
        if (text.at(at - 1).isSpace())
            continue;
        shown += QStringView(text).sliced(from, at - from);
        shown += joiner;
        from = at;
    }
    if (from == 0)
        return text;
    return shown += QStringView(text).sliced(from);
}

void TMemo::SetText(const QString &text)
{
    // The null check makes a first call with an empty text still fill the box.
    if (text == m_text && !document()->isModified() && !m_text.isNull())
        return;
    m_text = text;
    const QString shown = wrappedAtBlanks(text);
    m_joined = shown.size() != text.size();
    setPlainText(shown);
}

QMimeData *TMemo::createMimeDataFromSelection() const
{
    QMimeData *copied = QPlainTextEdit::createMimeDataFromSelection();
    if (m_joined)
        copied->setText(copied->text().remove(joiner));
    return copied;
}

#pragma once

#include <QPlainTextEdit>

// A multi-line box that wraps its text at blanks only, as the classic text
// box does: Qt breaks lines by the Unicode rules, which also break after a
// hyphen or a slash and before the digits of ".278".
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);
    // Shows a text; the same text again leaves the box as it is (caret,
    // selection and scroll position stay), unless the user changed it.
    void SetText(const QString &text);
    const QString &Text() const { return m_text; }

    // The text as shown: a zero-width joiner at every place where Qt would
    // break a line other than after a blank. A joiner binds to the character
    // before it, so the caret never stops at one. A text that holds joiners
    // of its own is shown as it is.
    static QString wrappedAtBlanks(const QString &text);

protected:
    // Copying gives the text without the joiners.
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString m_text;
    bool m_joined = false;   // the box shows joiners of ours
};

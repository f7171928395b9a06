#pragma once

#include "platform/controls/TFieldDataLink.h"

#include <QLabel>

// A label showing one field of the current record, as plain text. The text
// is condensed as far as it needs to fit the box: the stand-in font runs
// wider than the one the boxes were designed for.
class TDBText : public QLabel {
    Q_OBJECT

public:
    explicit TDBText(QWidget *parent = nullptr);
    void SetDataSource(TDataSource *source) { m_link.SetDataSource(source); refresh(); }
    void SetDataField(const QString &field) { m_link.FieldName = field; refresh(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    TFieldDataLink m_link;
    // The font the text is drawn in, worked out at the first paint after the
    // text, the font or the size changed.
    QFont m_fitted;
    bool m_fitDue = true;
};

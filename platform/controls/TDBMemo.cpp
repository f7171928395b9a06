#include "platform/controls/TDBMemo.h"

TDBMemo::TDBMemo(QWidget *parent) : TMemo(parent)
{
    setReadOnly(true);
    // Read-only boxes still take a caret, so overflowing text can be reached
    // with the keyboard where there is no scroll bar.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    SetScrollBars(false);
    m_link.onDataChange = [this] { refresh(); };
}

void TDBMemo::SetScrollBars(bool vertical)
{
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

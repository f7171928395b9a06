/*
 * Builds the navigator's four tool buttons, makes each click move the linked table, and keeps the
 * buttons' enabled state in step with that table through a private link. The link passes open and
 * close, moves to another record and state changes to updateButtons, which reads the table's Bof,
 * Eof and state afresh each time. Changes to a single field are ignored. Each icon is painted once
 * into a 12x12 pixmap, with a grey version for the disabled look, and every navigator reuses it.
 */
#include "platform/controls/TDBNavigator.h"

#include "platform/forms/GuardedConnect.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The classic glyphs: a bar and a triangle for first / last, a triangle for
// prior / next. Drawn here because no icon theme is guaranteed on Linux.
QIcon glyph(TDBNavigator::Button which, const QColor &color)
{
    // The triangle's points lie between y 1.5 and 10.5 and its tip is at y 6, so the glyph sits
    // centred in the 12x12 canvas.
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // nbFirst gets a left triangle and a bar, nbPrior only a left triangle, nbLast a right
    // triangle and a bar, and nbNext only a right triangle.
    const bool left = which == TDBNavigator::nbFirst || which == TDBNavigator::nbPrior;
    const bool bar = which == TDBNavigator::nbFirst || which == TDBNavigator::nbLast;
    QPainterPath triangle;
    if (left) {
        triangle.moveTo(9, 1.5);
        triangle.lineTo(9, 10.5);
        triangle.lineTo(4, 6);
    } else {
        triangle.moveTo(3, 1.5);
        triangle.lineTo(3, 10.5);
        triangle.lineTo(8, 6);
    }
    painter.drawPath(triangle);
    // The bar stands just past the tip: x 2 to 3.5 for first, where the tip is at x 4, and x 8.5
    // to 10 for last, where the tip is at x 8.
    if (bar)
        painter.drawRect(left ? QRectF(2, 1.5, 1.5, 9) : QRectF(8.5, 1.5, 1.5, 9));
    return QIcon(pixmap);
}

// Drawn once for every navigator of the program: the buttons share them.
const QIcon &buttonIcon(TDBNavigator::Button which)
{
    // There is one slot for each Button value from 0 to 3. A null icon means that glyph has not
    // been drawn yet.
    static QIcon icons[4];
    QIcon &icon = icons[which];
    if (icon.isNull()) {
        icon = glyph(which, Qt::black);
        // The grey pixmap is added for Disabled mode, so a disabled button shows the grey glyph.
        icon.addPixmap(glyph(which, Qt::gray).pixmap(12, 12), QIcon::Disabled);
    }
    return icon;
}

} // namespace

class TDBNavigator::Link : public TDataLink {
public:
    explicit Link(TDBNavigator *navigator) : m_navigator(navigator) {}
    void activeChanged() override { m_navigator->updateButtons(); }
    void recordChanged(const QString &field) override
    {
        // An empty field means the table moved to another record, which can change Bof or Eof. A
        // new value in one field cannot change them, so it is skipped.
        if (field.isEmpty())
            m_navigator->updateButtons();
    }
    void editingChanged() override { m_navigator->updateButtons(); }

private:
    TDBNavigator *m_navigator;
};

TDBNavigator::TDBNavigator(QWidget *parent) : QWidget(parent), m_link(std::make_unique<Link>(this))
{
    const char *names[] = {"First", "Prior", "Next", "Last"};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(this);
        const auto which = Button(i);
        button->setObjectName(names[i]);
        button->setToolTip(QString(names[i]) + " record");
        // A click leaves keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(buttonIcon(which));
        if (which == nbPrior || which == nbNext) {
            button->setAutoRepeat(true);
            button->setAutoRepeatDelay(400);
            button->setAutoRepeatInterval(100);
        }
        // Each lambda captures its own Button value, so the four buttons share one handler.
        connectGuarded(button, &QToolButton::clicked, this, [this, which] { BtnClick(which); });
        m_buttons[i] = button;
    }
    setFocusPolicy(Qt::NoFocus);
    // With no data source yet, every button starts disabled.
    updateButtons();
}

TDBNavigator::~TDBNavigator() = default;

void TDBNavigator::SetDataSource(TDataSource *source) { m_link->SetDataSource(source); }

void TDBNavigator::BtnClick(Button which)
{
    TTable *table = m_link->DataSet();
    // With no table, or a closed one, nothing moves and OnClick does not run.
    if (!table || !table->Active())
        return;
    switch (which) {
    case nbFirst: table->First(); break;
    case nbPrior: table->Prior(); break;
    case nbNext: table->Next(); break;
    case nbLast: table->Last(); break;
    }
    if (OnClick)
        OnClick(which);
}

void TDBNavigator::updateButtons()
{
    TTable *table = m_link ? m_link->DataSet() : nullptr;
    const bool active = table && table->Active();
    // While the table is in the SetKey state, all four buttons are disabled. For example, on the
    // first record Bof is true, so first and prior are off while next and last stay on.
    const bool browsing = active && table->State() != TDataSetState::SetKey;
    m_buttons[nbFirst]->setEnabled(browsing && !table->Bof());
    m_buttons[nbPrior]->setEnabled(browsing && !table->Bof());
    m_buttons[nbNext]->setEnabled(browsing && !table->Eof());
    m_buttons[nbLast]->setEnabled(browsing && !table->Eof());
}

void TDBNavigator::resizeEvent(QResizeEvent *)
{
    // Four equal buttons across the whole control, the last one taking the rest.
    const int w = width() / 4;
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->setGeometry(i * w, 0, i == 3 ? width() - 3 * w : w, height());
}

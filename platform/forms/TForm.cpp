#include "platform/forms/TForm.h"

#include "platform/forms/Application.h"
#include "platform/forms/GuardedConnect.h"
#include "platform/forms/Look.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QScrollArea>

#ifdef QUILLOMET_X11_FRAMES
#include <xcb/xcb.h>
#endif

namespace {

#ifdef QUILLOMET_X11_FRAMES
// Qt tells a window nothing when the window manager gives it a new frame
// without moving it (another theme, say). A property changing on one of our
// windows, its frame extents among them, has the screen read its frame again.
class FrameChangeWatcher final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (auto *form = qobject_cast<TForm *>(QWidget::find(change->window)))
            form->frameMayHaveChanged();
        return false;
    }
};

void watchFrameChanges()
{
    static FrameChangeWatcher watcher;
    static const bool installed = (QCoreApplication::instance()->installNativeEventFilter(&watcher), true);
    Q_UNUSED(installed);
}
#else
void watchFrameChanges() {}
#endif

} // namespace

TForm::TForm(const QString &instanceName, const QString &caption, QWidget *parent)
    : QMainWindow(parent), m_scroll(new QScrollArea(this)), m_client(new QWidget)
{
    setObjectName(instanceName);
    setWindowTitle(caption);
    setFont(Look::sansFont(11));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The window's own scroll bars are no stop of the Tab key, which cycles
    // through the controls only.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_client);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_client->setObjectName("client");
    setCentralWidget(m_scroll);

    // While the window manager frames or reframes a window it moves it about
    // and reports the frame late; the frame is read once that has settled.
    m_frameSettling.setSingleShot(true);
    m_frameSettling.setInterval(100);
    connect(&m_frameSettling, &QTimer::timeout, this, &TForm::followFrame);
    watchFrameChanges();
}

void TForm::setClientSize(int width, int height)
{
    m_client->setMinimumSize(width, height);
    m_client->resize(width, height);
}

void TForm::setClientColor(const QColor &color)
{
    for (QWidget *w : {static_cast<QWidget *>(m_client), m_scroll->viewport()}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, color);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

void TForm::setWindowPlacement(Placement placement, const QRect &frameGeometry)
{
    m_placement = placement;
    m_designed = frameGeometry;
    m_outer = frameGeometry;
}

void TForm::setScrollPolicy(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical)
{
    m_scroll->setHorizontalScrollBarPolicy(horizontal);
    m_scroll->setVerticalScrollBarPolicy(vertical);
}

void TForm::setClientFollowsHeight(bool follow)
{
    m_scroll->setWidgetResizable(follow);
}

void TForm::Show() { Application::instance().show(this); }
void TForm::Close() { Application::instance().close(this); }

void TForm::placeAtDesign()
{
    m_outer = m_designed;
    applyOuter();
}

void TForm::applyOuter()
{
    // A window's own position is that of its frame's corner; its size is
    // that of its client area.
    resize(m_outer.size().shrunkBy(m_frame));
    move(m_outer.topLeft());
}

void TForm::onClick(QAbstractButton *button, std::function<void()> handler)
{
    connectGuarded(button, &QAbstractButton::clicked, this, std::move(handler));
}

void TForm::closeEvent(QCloseEvent *event)
{
    // The close box, the system menu and Alt+F4 all close the screen the way
    // the application object does: hidden, or the end of the program.
    if (Application::instance().ending()) {
        event->accept();
        return;
    }
    event->ignore();
    Close();
}

void TForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Application::instance().windowActivated(this);
    QMainWindow::changeEvent(event);
}

void TForm::frameMayHaveChanged() { m_frameSettling.start(); }

void TForm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    frameMayHaveChanged();
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    frameMayHaveChanged();
}

void TForm::followFrame()
{
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (frame == m_frame) {
        // The user moved or sized the window: that is the place it keeps.
        m_outer = outer;
        return;
    }
    // A frame now known, or a new one: the outer rectangle stays where it was.
    m_frame = frame;
    applyOuter();
}

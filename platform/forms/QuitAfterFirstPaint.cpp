#include "platform/forms/QuitAfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>

void QuitAfterFirstPaint::watchIfAsked(QObject *window)
{
    if (qEnvironmentVariableIntValue("QUILLOMET_EXIT_AFTER_FIRST_PAINT") == 1)
        window->installEventFilter(new QuitAfterFirstPaint(window));
}

bool QuitAfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued: the window's children paint in the same pass, and the pass
        // reaches the screen before the loop ends.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
}

#pragma once

#include "platform/Guarded.h"
#include "platform/forms/Application.h"

// Connects a signal to a handler that runs under the default failure handler:
// a failure ends the handler and its text is shown, so that none escapes into
// the event loop. Every handler of a screen or a control is connected this
// way (buttons through TForm::onClick); the signal's arguments are not passed.
template <typename Sender, typename Signal>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, const QObject *context,
                                       std::function<void()> handler)
{
    return connectGuarded(sender, signal, context, std::move(handler),
                          [](const QString &text) { Application::instance().showMessage(text); });
}

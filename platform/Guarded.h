#pragma once

#include "platform/Failure.h"

#include <QObject>

#include <functional>

// Where the text of a failure that ended a handler goes: a message box, the
// window's problem box, a test's recorder.
using FailureReport = std::function<void(const QString &text)>;

// Runs a handler; a failure ends it and its text goes to the report, so that
// none escapes into Qt's event loop, which cannot pass it on. Returns false
// when the handler failed.
inline bool runGuarded(const std::function<void()> &handler, const FailureReport &report)
{
    try {
        handler();
        return true;
    } catch (const Failure &failure) {
        report(failure.text());
    } catch (const std::exception &failure) {
        report(QString::fromUtf8(failure.what()));
    }
    return false;
}

// Connects a signal to a handler run by runGuarded; the signal's arguments
// are not passed.
template <typename Sender, typename Signal>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, const QObject *context,
                                       std::function<void()> handler, FailureReport report)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler), report = std::move(report)] {
        runGuarded(handler, report);
    });
}

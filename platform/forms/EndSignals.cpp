/*
 * Turns the ending signals and the session's end into a call of programEnd on the event loop's
 * thread. The signal handler writes a byte into one end of a socket pair, and a notifier on the
 * other end drains the bytes and calls programEnd.
 */
#include "platform/forms/EndSignals.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing safely: it writes one byte into a
// socket pair, and a notifier reads it on the user-interface thread.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

}

void EndSignals::install(std::function<void()> programEnd)
{
    auto *application = QCoreApplication::instance();
    // When the socket pair cannot be made, the signals keep their default action and end the
    // process at once.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, application, [programEnd] {
        char bytes[16];
        // Draining the bytes keeps the notifier from firing again at once for the same signals.
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], bytes, sizeof bytes);
        programEnd();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls that a signal interrupts are restarted instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);

    if (auto *gui = qobject_cast<QGuiApplication *>(application))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, application, programEnd);
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, programEnd);
}

#pragma once

#include <functional>

// The ways a desktop ends a program besides its own close box: SIGTERM (a
// logout, a shutdown, a plain kill), SIGHUP (its terminal gone), SIGINT
// (Ctrl+C) and the session manager's end of the session. Each is routed into
// the event loop, where it ends the program the ordinary way, so that nothing
// pending is lost. SIGKILL cannot be caught.
namespace EndSignals {

void install(std::function<void()> programEnd);

}

// Signals, and sleeping until one comes or a descriptor is ready. Private to the platform layer.
#pragma once

#include <poll.h>

#include <span>

#include "platform/clock.h"

namespace lettrova::host {

// Hang-up, interrupt and SIGTERM only set StopRequested. A full disk and a closed pipe become
// errors. A crash puts the terminal back first.
void InstallSignalHandlers();

// As if SIGTERM had come.
void RequestStop();

// What Ctrl-C does on a terminal that is not raw: the program and the launcher that runs it stop.
void InterruptProcessGroup();

// True once after each change of the terminal's size.
bool TakeResize();

// Returns at once when a stop has been requested.
void Sleep(std::span<pollfd> descriptors, Milliseconds timeout);

}  // namespace lettrova::host

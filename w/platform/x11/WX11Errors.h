#pragma once

#include <optional>

#include "w/platform/x11/WX11Window.h"

// Keeps SDL 2.26's stale wake-up from ending the program: it can send its wake-up
// message to a window that has been destroyed, and Xlib's own error handler exits with 1
// on the BadWindow that follows, typically when SDL closes its connections at the end.
// Every other X error still goes to the handler that was there before. Harmless where
// no X11 connection is ever made: only Xlib calls it.
void WX11TolerateStaleWakeups();

// What ends the program when its display is gone; it does not return.
using WX11LostDisplay = void (*)();

// A lost connection to `display` (the X server ended) calls `onLost` on the thread that
// found it, instead of Xlib's exit with 1. The connection's descriptor, to be watched,
// the first time for a display; nothing for one already handled.
std::optional<int> WX11OnLostDisplay(_XDisplay* display, WX11LostDisplay onLost);

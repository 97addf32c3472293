#pragma once

#include <optional>

#include "w/platform/x11/WX11Window.h"

// Makes every X error a refused request that the program outlives. Xlib's own handler
// ends the program on any error, and some come of what a desktop does in its own time:
// a focus request on a window the window manager has not made viewable yet (fluxbox
// answers BadMatch), a window gone before a request about it arrived, SDL 2.26's wake-up
// sent to a window already destroyed. Before SDL starts: its X11 driver keeps the handler
// it finds and hands every error on to it.
void WX11DropRefusedRequests();

// What ends the program when its display is gone; it does not return.
using WX11LostDisplay = void (*)();

// A lost connection to `display` (the X server ended) calls `onLost` on the thread that
// found it, instead of Xlib's exit with 1: that is Xlib's IO error, not an X error. The
// connection's descriptor, to be watched, the first time for a display; nothing for one
// already handled.
std::optional<int> WX11OnLostDisplay(_XDisplay* display, WX11LostDisplay onLost);

#pragma once

#include "w/platform/x11/WX11Window.h"
#include "w/window/WDisplay.h"

// What an X11 window manager needs to know of a window that SDL cannot tell it: its
// type, which actions it allows, whether it has a task-bar entry, is modal or covers the
// screen. Before the window is first shown.
void WX11DescribeWindow(WX11Window window, const WWindowKind& kind);

// Whether a window manager runs on the window's screen.
bool WX11HasWindowManager(WX11Window window);

// Brings back a window the window manager made iconic, without waiting for it.
void WX11Deiconify(WX11Window window);

// Whether the window is viewable: mapped, and its frame too. A window the window
// manager has not framed and shown yet refuses the keyboard focus.
bool WX11IsViewable(WX11Window window);

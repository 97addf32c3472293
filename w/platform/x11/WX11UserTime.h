#pragma once

#include <cstdint>
#include <optional>

#include "w/platform/x11/WX11Window.h"

// The user time of a window (_NET_WM_USER_TIME): the X time of the player's last click
// or key press in it, which SDL writes on the window that had it. A window manager that
// keeps new windows from taking the focus unasked (kwin) gives a window the focus when
// its user time is later than the active window's: a window shown in answer to the
// player carries the time of the player's action. None where the window has none yet,
// or 0, which asks for no focus.
std::optional<std::uint32_t> WX11UserTime(WX11Window window);
void WX11SetUserTime(WX11Window window, std::uint32_t time);

// The later of two X times, which are milliseconds that wrap around after 49 days: the
// one less than half the circle ahead.
std::uint32_t WX11LaterTime(std::uint32_t a, std::uint32_t b);

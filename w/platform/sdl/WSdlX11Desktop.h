#pragma once

#include <SDL.h>

#include "w/window/WDisplay.h"

// What an X11 window manager needs to know of a window that SDL cannot tell it: its
// type, which actions it allows, whether it has a task-bar entry, is modal or covers the
// screen. Before the window is first shown; nothing on other drivers.
void WSdlDescribeToX11(SDL_Window* window, const WWindowKind& kind);

// Whether a window manager runs on the window's X11 screen; false on other drivers.
bool WSdlX11HasWindowManager(SDL_Window* window);

// Brings back a window the window manager made iconic, without waiting for it.
void WSdlX11Deiconify(SDL_Window* window);

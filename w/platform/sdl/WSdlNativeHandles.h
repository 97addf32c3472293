#pragma once

#include <SDL.h>

#include "w/platform/x11/WX11Window.h"

struct wl_display;
struct wl_surface;

// The native handles behind an SDL window, for the rooms of the display systems: what
// only X11 or Wayland can do is done there, with these.

// Empty where the window is not on X11.
WX11Window WSdlX11WindowOf(SDL_Window* window);
// Null where the window is not on Wayland.
wl_display* WSdlWaylandDisplayOf(SDL_Window* window);
// Null where the window is not on Wayland.
wl_surface* WSdlWaylandSurfaceOf(SDL_Window* window);

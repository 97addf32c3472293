#pragma once

#include <SDL.h>

// Whether the Wayland connection of `window` has failed: the compositor went away or
// closed it. False on other drivers, where Xlib ends the program itself.
bool WSdlWaylandConnectionLost(SDL_Window* window);

/*
 * Reads the error that libwayland keeps on the window's display connection once it has failed.
 */
#include "w/platform/sdl/WSdlWayland.h"

#include <SDL_syswm.h>
#include <wayland-client-core.h>

bool WSdlWaylandConnectionLost(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND)
        return false;
    return info.info.wl.display != nullptr && wl_display_get_error(info.info.wl.display) != 0;
}

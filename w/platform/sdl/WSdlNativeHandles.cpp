/*
 * Asks SDL for a window's native handles and gives them out only if the window belongs to the
 * display system asked for.
 */
#include "w/platform/sdl/WSdlNativeHandles.h"

#include <SDL_syswm.h>

namespace {
bool InfoOf(SDL_Window* window, SDL_SYSWM_TYPE subsystem, SDL_SysWMinfo& info) {
    // SDL reads the version before it fills the struct, so it must be set first.
    SDL_VERSION(&info.version);
    // The handles share a union, so the subsystem decides which member may be read.
    return window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == subsystem;
}
}  // namespace

WX11Window WSdlX11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!InfoOf(window, SDL_SYSWM_X11, info))
        return {};
    return {info.info.x11.display, info.info.x11.window};
}

wl_display* WSdlWaylandDisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!InfoOf(window, SDL_SYSWM_WAYLAND, info))
        return nullptr;
    return info.info.wl.display;
}

wl_surface* WSdlWaylandSurfaceOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!InfoOf(window, SDL_SYSWM_WAYLAND, info))
        return nullptr;
    return info.info.wl.surface;
}

#include <dlfcn.h>
#include <wayland-client-core.h>

#include "w/platform/wayland/WWaylandConnection.h"

namespace {
wl_display* watched = nullptr;
void (*onLost)() = nullptr;

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// A connection that has failed is gone for good: whoever dispatched would only try again.
int Checked(wl_display* display, int result) {
    if (result < 0 && display == watched && onLost && wl_display_get_error(display) != 0) {
        // Once: what `end` does may dispatch again.
        const auto end = onLost;
        onLost = nullptr;
        end();
    }
    return result;
}
}  // namespace

void WWaylandOnLostConnection(wl_display* display, void (*end)()) {
    if (!display)
        return;
    watched = display;
    onLost = end;
}

// libwayland has no handler for a failed connection, as Xlib has its exit handler, and
// SDL 2.26 waits for the compositor's answers in loops that never look at what a
// dispatch returned (a window being shown waits so for its first configure): on a dead
// connection they would spin for ever, deaf to signals. The executable's definitions
// come first for SDL's calls, and hand on to libwayland's.
extern "C" int wl_display_dispatch(wl_display* display) {
    static const auto next = Next<int (*)(wl_display*)>("wl_display_dispatch");
    return Checked(display, next(display));
}

extern "C" int wl_display_roundtrip(wl_display* display) {
    static const auto next = Next<int (*)(wl_display*)>("wl_display_roundtrip");
    return Checked(display, next(display));
}

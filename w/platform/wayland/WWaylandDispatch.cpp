#include <dlfcn.h>
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include "w/platform/wayland/WWaylandConnection.h"

// libdecor's types, which only pass through here.
struct libdecor_frame;
struct libdecor_state;
struct libdecor_configuration;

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

// SDL 2.26 answers a decorated window's configure with this call, which acknowledges it
// and draws the title bar anew into subsurfaces that show only with the window's own next
// commit; SDL leaves that commit to the next frame drawn. A window with nothing new to
// draw (the start window as a dialog takes the focus from it, and gives it back) keeps
// its new title bar hidden while libdecor frees the buffers of the one on the screen:
// weston then shows none at all. And the compositor takes the acknowledged state only
// with the commit: it would still count the window as active and not tell it so again
// when it is. The commit follows at once, as libdecor asks of the programs it decorates.
extern "C" void libdecor_frame_commit(libdecor_frame* frame, libdecor_state* state,
                                      libdecor_configuration* configuration) {
    static const auto next =
        Next<void (*)(libdecor_frame*, libdecor_state*, libdecor_configuration*)>(
            "libdecor_frame_commit");
    static const auto surfaceOf =
        Next<wl_surface* (*)(libdecor_frame*)>("libdecor_frame_get_wl_surface");
    next(frame, state, configuration);
    if (!configuration || !surfaceOf)
        return;
    if (wl_surface* surface = surfaceOf(frame))
        wl_surface_commit(surface);
}

/*
 * Wraps libwayland client calls so that a null display gets a fixed answer: not lost, descriptor
 * -1, no wait.
 */
#include "w/platform/wayland/WWaylandConnection.h"

#include <wayland-client-core.h>

bool WWaylandConnectionLost(wl_display* display) {
    return display != nullptr && wl_display_get_error(display) != 0;
}

int WWaylandConnectionFd(wl_display* display) {
    return display != nullptr ? wl_display_get_fd(display) : -1;
}

void WWaylandRoundTrip(wl_display* display) {
    if (display)
        wl_display_roundtrip(display);
}

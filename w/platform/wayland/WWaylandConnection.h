#pragma once

struct wl_display;

// Whether the Wayland connection `display` has failed: the compositor went away or
// closed it. False for none.
bool WWaylandConnectionLost(wl_display* display);
// The descriptor of the connection `display`, or -1 for none.
int WWaylandConnectionFd(wl_display* display);

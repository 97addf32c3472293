#pragma once

struct wl_display;

// Whether the Wayland connection `display` has failed: the compositor went away or
// closed it. False for none.
bool WWaylandConnectionLost(wl_display* display);
// The descriptor of the connection `display`, or -1 for none.
int WWaylandConnectionFd(wl_display* display);

// Calls `end` on the thread that finds the connection `display` failed inside libwayland,
// where whoever asked would only wait or ask again: as Xlib's exit handler does on X11.
// One connection at a time; none for a null display.
void WWaylandOnLostConnection(wl_display* display, void (*end)());

// Waits until the compositor has answered every request made so far on `display`, and
// what its answers asked for has been done; nothing for a null display.
void WWaylandRoundTrip(wl_display* display);

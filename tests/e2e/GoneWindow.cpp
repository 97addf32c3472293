/*
 * Creates a one-pixel window on a connection of its own, destroys it and sends a client message to
 * the stale id, which draws a BadWindow error.
 */
#include "tests/e2e/GoneWindow.h"

#include <X11/Xlib.h>

void SendToAWindowThatIsGone() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &event);
    XCloseDisplay(display);
}

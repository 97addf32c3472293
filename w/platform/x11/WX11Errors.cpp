#include "w/platform/x11/WX11Errors.h"

#include <X11/Xlib.h>

namespace {
WX11LostDisplay lostDisplay = nullptr;

// An X error is the server's answer to one request, on a connection that still works:
// the program goes on without what it asked for.
int DropRefusedRequest(Display*, XErrorEvent*) {
    return 0;
}

// Xlib calls this on the thread that found the connection gone, inside whatever it was
// asked; returning would leave SDL waiting for ever for answers.
void OnLostDisplay(Display*, void*) {
    if (lostDisplay)
        lostDisplay();
}

// Xlib's own would exit before the display's exit handler is asked.
int OnIOError(Display*) {
    return 0;
}
}  // namespace

std::optional<int> WX11OnLostDisplay(Display* display, WX11LostDisplay onLost) {
    static Display* handled = nullptr;
    if (!display || handled == display)
        return std::nullopt;
    handled = display;
    lostDisplay = onLost;
    XSetIOErrorHandler(&OnIOError);
    XSetIOErrorExitHandler(display, &OnLostDisplay, nullptr);
    return ConnectionNumber(display);
}

void WX11DropRefusedRequests() {
    // Once: a second display opened while SDL runs must not take SDL's handler away.
    static const bool installed = (XSetErrorHandler(&DropRefusedRequest), true);
    (void)installed;
}

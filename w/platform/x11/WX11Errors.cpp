#include "w/platform/x11/WX11Errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {
int (*previousHandler)(Display*, XErrorEvent*) = nullptr;
WX11LostDisplay lostDisplay = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previousHandler ? previousHandler(display, error) : 0;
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

void WX11TolerateStaleWakeups() {
    if (!previousHandler)
        previousHandler = XSetErrorHandler(OnXError);
}

#include "w/platform/sdl/WSdlX11Errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {
int (*previousHandler)(Display*, XErrorEvent*) = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}
}  // namespace

void WSdlTolerateStaleWakeups() {
    if (!previousHandler)
        previousHandler = XSetErrorHandler(OnXError);
}

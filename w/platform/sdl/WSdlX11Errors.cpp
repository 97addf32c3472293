#include "w/platform/sdl/WSdlX11Errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "w/platform/sdl/WSdlEndSession.h"
#include "w/platform/sdl/WSdlQuitSignals.h"

namespace {
int (*previousHandler)(Display*, XErrorEvent*) = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

// Xlib calls this on the thread that found the connection gone, inside whatever it was
// asked; returning would leave SDL waiting for ever for answers.
void OnLostDisplay(Display*, void*) {
    WSdlEndSessionNow();
}

// Xlib's own would exit before the display's exit handler is asked.
int OnIOError(Display*) {
    return 0;
}
}  // namespace

void WSdlEndOnLostDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    static Display* handled = nullptr;
    if (handled == display)
        return;
    handled = display;
    XSetIOErrorHandler(&OnIOError);
    XSetIOErrorExitHandler(display, &OnLostDisplay, nullptr);
    WSdlQuitSignals::WatchDisplay(ConnectionNumber(display));
}

void WSdlTolerateStaleWakeups() {
    if (!previousHandler)
        previousHandler = XSetErrorHandler(OnXError);
}

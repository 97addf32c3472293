#include "w/platform/sdl/WSdlX11Resources.h"

#include <X11/Xlib.h>

// Before SDL starts: the scale decides the size of the desktop's cursors, which
// libXcursor fixes when SDL makes its first one.
WX11Desktop WReadX11Desktop(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display)
        return {};
    WX11Desktop desktop;
    const char* resources = XResourceManagerString(display);
    desktop.resources = resources ? resources : "";
    desktop.width = DisplayWidth(display, DefaultScreen(display));
    desktop.height = DisplayHeight(display, DefaultScreen(display));
    XCloseDisplay(display);
    return desktop;
}

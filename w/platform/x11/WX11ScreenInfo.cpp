#include "w/platform/x11/WX11ScreenInfo.h"

#include <X11/Xlib.h>

#include "w/platform/x11/WX11PrimaryMonitor.h"

// Before SDL starts: the scale decides the size of the desktop's cursors, which
// libXcursor fixes when SDL makes its first one.
WX11ScreenInfo WReadX11ScreenInfo(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display)
        return {};
    WX11ScreenInfo info;
    const char* resources = XResourceManagerString(display);
    info.resources = resources ? resources : "";
    info.width = DisplayWidth(display, DefaultScreen(display));
    info.height = DisplayHeight(display, DefaultScreen(display));
    info.primary = WX11PrimaryMonitor(display);
    XCloseDisplay(display);
    return info;
}

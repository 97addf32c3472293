#include "w/platform/sdl/WSdlX11Resources.h"

#include <X11/Xlib.h>

// SDL keeps its own connection to itself until the first window: a short one of our
// own reads the resources before the first window needs the scale.
std::string WReadX11Resources(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display)
        return {};
    const char* resources = XResourceManagerString(display);
    std::string text = resources ? resources : "";
    XCloseDisplay(display);
    return text;
}

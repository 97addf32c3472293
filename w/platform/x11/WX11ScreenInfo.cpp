#include "w/platform/x11/WX11ScreenInfo.h"

#include <X11/Xlib.h>

#include <string>

#include "w/platform/x11/WX11Errors.h"
#include "w/platform/x11/WX11PrimaryMonitor.h"
#include "w/platform/x11/WX11SettingsFormat.h"

namespace {
// GTK's window scale as the desktop's settings daemon publishes it: the property of the
// window that owns the screen's XSETTINGS selection.
std::optional<int> WindowScaling(Display* display) {
    const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    const Window owner =
        XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False));
    if (owner == None)
        return std::nullopt;
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<int> scaling;
    // The owner may be gone meanwhile: its BadWindow is a refused request, and no data.
    if (XGetWindowProperty(display, owner, settings, 0, 65536, False, settings, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && type == settings && format == 8) {
        const auto factor = WXSettingsInteger({data, count}, "Gdk/WindowScalingFactor");
        if (factor && *factor >= 1)
            scaling = *factor;
    }
    if (data)
        XFree(data);
    return scaling;
}
}  // namespace

// Before SDL starts: the scale decides the size of the desktop's cursors, which
// libXcursor fixes when SDL makes its first one.
WX11ScreenInfo WReadX11ScreenInfo(const char* name) {
    WX11DropRefusedRequests();
    Display* display = XOpenDisplay(name);
    if (!display)
        return {};
    WX11ScreenInfo info;
    const char* resources = XResourceManagerString(display);
    info.resources = resources ? resources : "";
    info.width = DisplayWidth(display, DefaultScreen(display));
    info.height = DisplayHeight(display, DefaultScreen(display));
    info.primary = WX11PrimaryMonitor(display);
    info.windowScaling = WindowScaling(display);
    XCloseDisplay(display);
    return info;
}

/*
 * Asks the X server through RandR where the primary monitor lies. The version is checked before
 * the monitors are requested, and a failure at either step gives none.
 */
#include "w/platform/x11/WX11PrimaryMonitor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {
// Monitors came with RandR 1.5; asking an older server would be an X error.
bool HasMonitors(Display* display) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    // Versions 1.5 and 2.0 pass, 1.4 does not.
    return XRRQueryExtension(display, &event, &error) && XRRQueryVersion(display, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 5));
}
}  // namespace

std::optional<WRect> WX11PrimaryMonitor(Display* display) {
    if (!display || !HasMonitors(display))
        return std::nullopt;
    int count = 0;
    // True leaves out inactive monitors.
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    if (!monitors)
        return std::nullopt;
    const XRRMonitorInfo* chosen = count > 0 ? &monitors[0] : nullptr;
    for (int i = 0; i < count; ++i) {
        if (monitors[i].primary) {
            chosen = &monitors[i];
            break;
        }
    }
    // Copied out before the list is freed, as `chosen` points into it; a monitor without a size
    // gives none.
    std::optional<WRect> bounds;
    if (chosen && chosen->width > 0 && chosen->height > 0)
        bounds = WRect{chosen->x, chosen->y, chosen->width, chosen->height};
    XRRFreeMonitors(monitors);
    return bounds;
}

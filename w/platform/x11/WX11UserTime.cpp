/*
 * Reads and writes a 32-bit time held as a window property, and compares two such times across
 * their wraparound. Reading accepts only a single non-zero cardinal; an empty window reads as none
 * and is not written.
 */
#include "w/platform/x11/WX11UserTime.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
Atom UserTimeAtom(Display* display) {
    return XInternAtom(display, "_NET_WM_USER_TIME", False);
}
}  // namespace

std::optional<std::uint32_t> WX11UserTime(WX11Window window) {
    if (!window)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<std::uint32_t> time;
    if (XGetWindowProperty(window.display, window.id, UserTimeAtom(window.display), 0, 1, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && type == XA_CARDINAL && format == 32 && count == 1) {
        // Xlib hands 32-bit properties over as longs.
        const auto value =
            static_cast<std::uint32_t>(*reinterpret_cast<const unsigned long*>(data));
        if (value != 0)
            time = value;
    }
    if (data)
        XFree(data);
    return time;
}

void WX11SetUserTime(WX11Window window, std::uint32_t time) {
    if (!window)
        return;
    // Xlib reads format 32 data as longs, so where a long is 64 bits the address of the 32-bit
    // parameter would be read past its end.
    const unsigned long value = time;
    XChangeProperty(window.display, window.id, UserTimeAtom(window.display), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
}

std::uint32_t WX11LaterTime(std::uint32_t a, std::uint32_t b) {
    // The sign of the wrapped difference decides: a = 5 and b = 0xFFFFFFFB give 10, so a is later.
    return static_cast<std::int32_t>(a - b) > 0 ? a : b;
}

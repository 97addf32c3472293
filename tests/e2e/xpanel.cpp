// xpanel: a desktop panel as task bars are made: a dock window along the bottom of the
// screen, 32 pixels high, in red, that reserves its strip of the screen. Runs until
// killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    constexpr int kHeight = 32;
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, height - kHeight,
                            static_cast<unsigned>(width), kHeight, 0, 0, 0xFF0000);
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each.
    const long strut[12] = {0, 0, 0, kHeight, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(strut),
                    12);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
    // Where it asks to be: a window manager places a window without it as it likes.
    XSizeHints place{};
    place.flags = USPosition | PPosition | USSize | PSize;
    place.x = 0;
    place.y = height - kHeight;
    place.width = width;
    place.height = kHeight;
    XSetWMNormalHints(display, window, &place);
    XStoreName(display, window, "xpanel");
    XMapRaised(display, window);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

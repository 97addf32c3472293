// xclose NAME: asks the top-level window titled NAME to close, as a window manager's
// close button does (WM_DELETE_WINDOW). Exit 1 if there is no such window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {
bool HasName(Display* display, Window window, const char* name) {
    char* found = nullptr;
    bool match = false;
    if (XFetchName(display, window, &found) && found) {
        // Only an exact match counts. Xlib allocated the name, so it is freed here.
        match = std::strcmp(found, name) == 0;
        XFree(found);
    }
    return match;
}

// Searches depth first, the window itself before its children. It has to go below the root's own
// children because many window managers put a program's window inside a frame. Returns 0 when
// nothing matches.
Window Find(Display* display, Window parent, const char* name) {
    if (HasName(display, parent, name))
        return parent;
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window result = 0;
    for (unsigned i = 0; i < count && !result; ++i)
        result = Find(display, children[i], name);
    // Freed after the recursion, at each level; the pointer stays null for a window without
    // children.
    if (children)
        XFree(children);
    return result;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xclose NAME\n");
        // 2 means the tool could not do its work; 1 is kept for a window that was not found.
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const Window window = Find(display, DefaultRootWindow(display), argv[1]);
    if (!window)
        return 1;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // A WM_PROTOCOLS message carries the protocol's atom first and a timestamp second.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}

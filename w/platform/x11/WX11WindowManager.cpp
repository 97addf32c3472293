#include "w/platform/x11/WX11WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace {

// A window named in a property may be gone: its BadWindow is an answer here, not a
// fault that Xlib's default handler would end the program for.
class IgnoringErrors {
  public:
    explicit IgnoringErrors(Display* display) : display_(display) {
        XSync(display_, False);
        previous_ = XSetErrorHandler(&Ignore);
    }
    ~IgnoringErrors() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    IgnoringErrors(const IgnoringErrors&) = delete;
    IgnoringErrors& operator=(const IgnoringErrors&) = delete;

  private:
    static int Ignore(Display*, XErrorEvent*) { return 0; }
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

Atom AtomOf(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// The Motif hints that window managers read for a window's buttons and actions.
struct MotifHints {
    unsigned long flags;
    unsigned long functions;
    unsigned long decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long kHintFunctions = 1;
constexpr unsigned long kHintDecorations = 2;
constexpr unsigned long kFunctionMove = 4;
constexpr unsigned long kFunctionMinimize = 8;
constexpr unsigned long kFunctionMaximize = 16;
constexpr unsigned long kFunctionClose = 32;
constexpr unsigned long kDecorBorder = 2;
constexpr unsigned long kDecorTitle = 8;
constexpr unsigned long kDecorMenu = 16;
constexpr unsigned long kDecorMinimize = 32;
constexpr unsigned long kDecorMaximize = 64;

// No resizing anywhere: every window has a fixed frame.
MotifHints HintsFor(const WWindowKind& kind) {
    MotifHints hints{kHintFunctions | kHintDecorations, 0, 0, 0, 0};
    const bool captioned = kind.frame == WFrameKind::Captioned;
    if (captioned) {
        hints.functions |= kFunctionMove;
        hints.decorations |= kDecorBorder | kDecorTitle;
    }
    if (kind.closeBox) {
        hints.functions |= kFunctionClose;
        hints.decorations |= captioned ? kDecorMenu : 0;
    }
    if (kind.minimizeBox) {
        hints.functions |= kFunctionMinimize;
        hints.decorations |= captioned ? kDecorMinimize : 0;
    }
    if (kind.maximizeBox) {
        hints.functions |= kFunctionMaximize;
        hints.decorations |= captioned ? kDecorMaximize : 0;
    }
    return hints;
}

std::vector<Atom> ReadAtoms(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;
    if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_ATOM && format == 32) {
            const auto* values = reinterpret_cast<const Atom*>(data);
            atoms.assign(values, values + count);
        }
    }
    if (data)
        XFree(data);
    return atoms;
}

Window ReadWindow(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window value = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && type == XA_WINDOW && format == 32 && count == 1)
        value = *reinterpret_cast<const Window*>(data);
    if (data)
        XFree(data);
    return value;
}

// SDL wrote its own view of the state; ours goes beside it. The window is not mapped
// yet, so the property itself is what the window manager reads when it is.
void SetStates(Display* display, Window window, const WWindowKind& kind, bool fullScreen) {
    const Atom property = AtomOf(display, "_NET_WM_STATE");
    std::vector<Atom> states = ReadAtoms(display, window, property);
    const auto add = [&](const char* name) {
        const Atom atom = AtomOf(display, name);
        if (std::find(states.begin(), states.end(), atom) == states.end())
            states.push_back(atom);
    };
    if (kind.dialog)
        add("_NET_WM_STATE_SKIP_TASKBAR");
    if (kind.modal)
        add("_NET_WM_STATE_MODAL");
    if (fullScreen)
        add("_NET_WM_STATE_FULLSCREEN");
    XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()),
                    static_cast<int>(states.size()));
}

}  // namespace

void WX11DescribeWindow(WX11Window x, const WWindowKind& kind) {
    if (!x)
        return;
    const Atom type = AtomOf(
        x.display, kind.dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
    XChangeProperty(x.display, x.id, AtomOf(x.display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
    const MotifHints hints = HintsFor(kind);
    const Atom motif = AtomOf(x.display, "_MOTIF_WM_HINTS");
    XChangeProperty(x.display, x.id, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hints), 5);
    // Without a window manager nobody answers the request: the window's place and size
    // at the screen's bounds cover the screen there.
    const bool fullScreen = kind.frame == WFrameKind::FullScreen && WX11HasWindowManager(x);
    SetStates(x.display, x.id, kind, fullScreen);
    // The layer places the client area (a dialog centred over its owner): the frame
    // goes around it where it is, not with its corner at that place.
    XSizeHints* size = XAllocSizeHints();
    long supplied = 0;
    if (size) {
        XGetWMNormalHints(x.display, x.id, size, &supplied);
        size->flags |= PWinGravity;
        size->win_gravity = StaticGravity;
        XSetWMNormalHints(x.display, x.id, size);
        XFree(size);
    }
    XFlush(x.display);
}

bool WX11HasWindowManager(WX11Window x) {
    if (!x)
        return false;
    // The window manager names a window of its own on the root, and the same window on
    // itself: a stale name left by one that has gone does not count.
    const Atom check = AtomOf(x.display, "_NET_SUPPORTING_WM_CHECK");
    const Window root = DefaultRootWindow(x.display);
    const Window wm = ReadWindow(x.display, root, check);
    const IgnoringErrors ignoring(x.display);
    return wm != 0 && ReadWindow(x.display, wm, check) == wm;
}

void WX11Deiconify(WX11Window x) {
    if (!x)
        return;
    // ICCCM: mapping an iconic window asks for it back.
    XMapRaised(x.display, x.id);
    XFlush(x.display);
}

bool WX11IsViewable(WX11Window x) {
    XWindowAttributes attributes;
    return x && XGetWindowAttributes(x.display, x.id, &attributes) &&
           attributes.map_state == IsViewable;
}

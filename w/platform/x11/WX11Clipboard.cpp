#include "w/platform/x11/WX11Clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace {
using Clock = std::chrono::steady_clock;

// Whether the owner's answer to `window` came before `until`; the answer in `event`.
bool AnswerCame(Display* display, Window window, Clock::time_point until, XEvent& event) {
    for (;;) {
        // Only this window's SelectionNotify: the rest stays queued for SDL.
        if (XCheckTypedWindowEvent(display, window, SelectionNotify, &event))
            return true;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
}

// The text the owner put on `property` of `window`, removed from there.
std::string TakeText(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // A paste is short: what is larger (or sent in pieces, INCR) is dropped.
    constexpr long kLongest = 1 << 16;
    std::string text;
    if (XGetWindowProperty(display, window, property, 0, kLongest, True, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr && format == 8 && type != XInternAtom(display, "INCR", False))
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr)
        XFree(data);
    return text;
}
}  // namespace

std::optional<std::string> WX11Clipboard::Read(WX11Window window, std::chrono::milliseconds bound) {
    if (!window)
        return std::nullopt;
    Display* display = window.display;
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Window owner = XGetSelectionOwner(display, clipboard);
    if (owner == None)
        return std::string();
    if (owner == window.id)
        return std::nullopt;
    if (owner == muteOwner_ && Clock::now() - mutedAt_ < kMuteFor)
        return std::string();
    const Atom property = XInternAtom(display, "KOBALWIG_PASTE", False);
    XConvertSelection(display, clipboard, XInternAtom(display, "UTF8_STRING", False), property,
                      window.id, CurrentTime);
    XFlush(display);
    XEvent event;
    if (!AnswerCame(display, window.id, Clock::now() + bound, event)) {
        muteOwner_ = owner;
        mutedAt_ = Clock::now();
        return std::string();
    }
    muteOwner_ = 0;
    if (event.xselection.property == None)
        return std::string();
    return TakeText(display, window.id, property);
}

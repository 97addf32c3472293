#pragma once

// Xlib's connection, by the name Xlib gives it: the SDL room hands one over without
// including Xlib, and only this room's sources see what is inside.
struct _XDisplay;

// A window on an X server, as SDL hands it out: the connection that made it and its id
// (Xlib's Window, an XID). Empty where the window is not on X11.
struct WX11Window {
    _XDisplay* display = nullptr;
    unsigned long id = 0;

    explicit operator bool() const { return display != nullptr; }
};

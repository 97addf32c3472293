#pragma once

#include <optional>
#include <string>

#include "w/window/WRect.h"

// What the X server tells of the desktop before SDL opens it: the X resources (the root
// window's RESOURCE_MANAGER, which xrdb sets), the size of the default screen, the
// primary monitor on it where the server tells of monitors, and GTK's window scale where
// the desktop's settings daemon publishes one (XSETTINGS Gdk/WindowScalingFactor).
struct WX11ScreenInfo {
    std::string resources;
    int width = 0;
    int height = 0;
    std::optional<WRect> primary;
    std::optional<int> windowScaling;

    // The primary monitor's bounds, or the whole screen's.
    WRect Monitor() const { return primary.value_or(WRect{0, 0, width, height}); }
};

// Read through a connection of its own to the display `name`; empty where the display
// does not open.
WX11ScreenInfo WReadX11ScreenInfo(const char* name);

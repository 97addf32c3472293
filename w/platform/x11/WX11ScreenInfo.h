#pragma once

#include <string>

// What the X server tells of the desktop before SDL opens it: the X resources (the root
// window's RESOURCE_MANAGER, which xrdb sets) and the size of the default screen.
struct WX11ScreenInfo {
    std::string resources;
    int width = 0;
    int height = 0;
};

// Read through a connection of its own to the display `name`; empty where the display
// does not open.
WX11ScreenInfo WReadX11ScreenInfo(const char* name);

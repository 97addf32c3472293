#pragma once

#include <optional>

// What a Wayland compositor offers before SDL starts on it: whether it has a seat at
// all, and its first output, whose scale the program draws at.
struct WWaylandDesktop {
    bool hasSeat = false;
    int scale = 1;
    // The output's current mode in device pixels; 0 where it sent none.
    int width = 0;
    int height = 0;
};

// The compositor `name` names (WAYLAND_DISPLAY's value); none when it cannot be reached.
std::optional<WWaylandDesktop> WReadWaylandDesktop(const char* name);

#pragma once

#include <optional>

#include "w/platform/x11/WX11Window.h"
#include "w/window/WRect.h"

// The bounds of the primary monitor in the screen's device pixels, from the RandR 1.5
// monitors of the default screen (which `xrandr --setmonitor` and the desktop's display
// settings make): the one marked primary, else the first. None where the server tells of
// no monitors; the screen is then one monitor.
std::optional<WRect> WX11PrimaryMonitor(_XDisplay* display);

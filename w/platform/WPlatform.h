#pragma once

#include <memory>
#include <string>

#include "w/window/WScale.h"

class WDisplay;

// The platform's screen without its headers: "offscreen" gives windows that exist only
// in memory, for running the whole program where there is no desktop. `scale` is the
// one it shows at, whatever the desktop would choose.
std::unique_ptr<WDisplay> WOpenDisplay(const std::string& driver, WScale scale = {});

#pragma once

#include <memory>
#include <string>

class WDisplay;

// The platform's screen without its headers: "offscreen" gives windows that exist only
// in memory, for running the whole program where there is no desktop.
std::unique_ptr<WDisplay> WOpenDisplay(const std::string& driver);

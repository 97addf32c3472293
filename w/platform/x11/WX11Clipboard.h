#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "w/platform/x11/WX11Window.h"

// The clipboard's text from the program that holds it, asked for by `window` and waited
// for at most `bound`: an owner that does not answer in time loses the paste, not the
// window its repaints. An owner that has once let that time pass is not asked again for
// kMuteFor, or until another program takes the clipboard, so that pasting again and
// again does not freeze the window again and again. Null where another way must read it: the window
// itself owns the clipboard (its own copy is at hand), or the window is not on X11.
class WX11Clipboard {
  public:
    std::optional<std::string> Read(WX11Window window, std::chrono::milliseconds bound);

    static constexpr std::chrono::seconds kMuteFor{10};

  private:
    unsigned long muteOwner_ = 0;
    std::chrono::steady_clock::time_point mutedAt_;
};

#pragma once

#include <optional>
#include <string>

#include "w/core/WUserEnvironment.h"

// The game needs no session bus, but its libraries reach for one from the UI thread:
// SDL for the input method and the screen saver, GTK behind the window decorations, GIO
// when it starts the browser. With none running, libdbus and GIO would start one of
// their own (dbus-launch, which writes into the home folder and stays after the game);
// one that never answers would hold the start for good. So the process points them at
// an address that fails at once, and the programs it starts get the user's own.
//
// Made before any library starts, by the object that stands for the process's machine.
// The address stays as set after it has gone, since a library may still read it; so a
// process makes one only.
class WSessionBus {
  public:
    WSessionBus();
    WSessionBus(const WSessionBus&) = delete;
    WSessionBus& operator=(const WSessionBus&) = delete;

    // What the programs the process starts get back.
    WUserEnvironment UserEnvironment() const;

  private:
    std::optional<std::string> userAddress_;
};

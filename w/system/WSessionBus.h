#pragma once

#include <string>
#include <vector>

// The game needs no session bus, but its libraries reach for one from the UI thread:
// SDL for the input method and the screen saver, GTK behind the window decorations, GIO
// when it starts the browser. With none running, libdbus and GIO would start one of
// their own (dbus-launch, which writes into the home folder and stays after the game);
// one that never answers would hold the start for good. So the process points them at
// an address that fails at once, and the programs it starts get the user's own.

// Before any library starts. Idempotent.
void WKeepOffSessionBus();

// The user's environment as it was: "NAME=VALUE" for the variables the process changed
// for itself, and the names alone for those it set that the user did not have.
struct WUserEnvironment {
    std::vector<std::string> restored;
    std::vector<std::string> unset;
};
WUserEnvironment WUserEnvironmentChanges();

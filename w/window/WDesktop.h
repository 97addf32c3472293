#pragma once

class WAudio;
class WDisplay;

// The screen and the sound of the machine, as the window part uses them. The machine a
// program runs on (WMachine) offers them when it is a desktop: the platform's and the
// tests' machines are.
class WDesktop {
  public:
    virtual ~WDesktop() = default;
    // Null where the program runs without a screen.
    virtual WDisplay* Display() = 0;
    virtual WAudio& Audio() = 0;

    // The desktop of the machine the running program uses on this thread, or null.
    static WDesktop* Current();
};

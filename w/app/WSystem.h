#pragma once

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"

class WDisplay;
class WAudio;

// The services of the machine a program runs on: its clock, its input, its screen and
// its sound. The process entry hands the real ones to the program as its instance
// handle; a test hands in a virtual clock, scripted input and an offscreen screen.
class WSystem {
  public:
    virtual ~WSystem() = default;
    virtual WClock& Clock() = 0;
    virtual WEventSource& Events() = 0;
    // Null where the program runs without a screen.
    virtual WDisplay* Display() = 0;
    virtual WAudio& Audio() = 0;

    // The system the running program uses on this thread, or null.
    static WSystem* Current();

  protected:
    friend class WExeApplication;
    static void SetCurrent(WSystem* system);
};

// The program's instance handle, as the entry function receives it.
using HINSTANCE = WSystem*;

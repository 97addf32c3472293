#pragma once

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"
#include "w/core/WUserEnvironment.h"

// The machine a program runs on, as the loop needs it: its clock and its input. The
// process entry hands the real one to the program as its instance handle; a test hands
// in a virtual clock and scripted input. The screen and the sound belong to the window
// part (WDesktop), which the same machine offers.
class WMachine {
  public:
    virtual ~WMachine() = default;
    virtual WClock& Clock() = 0;
    virtual WEventSource& Events() = 0;
    // What the machine changed in the process's own environment, for the programs the
    // process starts to get back; nothing unless it changed something.
    virtual WUserEnvironment UserEnvironment() const { return {}; }

    // The machine the running program uses on this thread, or null.
    static WMachine* Current();

  protected:
    friend class WExeApplication;
    static void SetCurrent(WMachine* machine);
};

// The program's instance handle, as the entry function receives it.
using HINSTANCE = WMachine*;

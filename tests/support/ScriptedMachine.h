#pragma once

#include <cstdint>

#include "tests/support/ScriptedEvents.h"
#include "w/app/WMachine.h"

// A machine of the application part alone: the virtual clock and scripted input, with
// no screen and no sound, for the tests of the parts below the windows.
class ScriptedMachine final : public WMachine {
  public:
    explicit ScriptedMachine(std::int64_t utcAtStartMs = 1'700'000'000'000)
        : clock_(utcAtStartMs) {}

    WClock& Clock() override { return clock_; }
    WEventSource& Events() override { return events_; }
    WVirtualClock& VirtualClock() { return clock_; }
    ScriptedEvents& Script() { return events_; }

  private:
    WVirtualClock clock_;
    ScriptedEvents events_{clock_};
};

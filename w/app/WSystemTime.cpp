/*
 * Both functions use this thread's current machine; without one, the wait returns at once and the
 * time is 0.
 */
#include "w/app/WSystemTime.h"

#include "w/app/WMachine.h"

void WBlockingWait(std::uint32_t ms) {
    if (WMachine* system = WMachine::Current())
        system->Events().Sleep(ms);
}

std::int64_t WUtcMilliseconds() {
    WMachine* system = WMachine::Current();
    return system ? system->Clock().UtcMs() : 0;
}

#include "w/app/WSystemTime.h"

#include "w/app/WSystem.h"

void WBlockingWait(std::uint32_t ms) {
    if (WSystem* system = WSystem::Current())
        system->Events().Sleep(ms);
}

std::int64_t WUtcMilliseconds() {
    WSystem* system = WSystem::Current();
    return system ? system->Clock().UtcMs() : 0;
}

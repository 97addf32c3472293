#include "w/window/WScreen.h"

#include "w/app/WSystem.h"
#include "w/window/WDisplay.h"

WSize WGetScreenSize() {
    WSystem* system = WSystem::Current();
    if (!system || !system->Display())
        return {};
    const WRect bounds = system->Display()->ScreenBounds();
    return {bounds.w, bounds.h};
}

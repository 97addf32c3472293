/*
 * Takes the size from the current desktop's display at each call, ignoring the bounds' origin.
 */
#include "w/window/WScreen.h"

#include "w/window/WDesktop.h"
#include "w/window/WDisplay.h"

WSize WGetScreenSize() {
    WDesktop* desktop = WDesktop::Current();
    if (!desktop || !desktop->Display())
        return {};
    const WRect bounds = desktop->Display()->ScreenBounds();
    return {bounds.w, bounds.h};
}

/*
 * Opens the SDL display as the platform's screen, driver and scale unchanged.
 */
#include "w/platform/WPlatform.h"

#include "w/platform/sdl/WSdlDisplay.h"

std::unique_ptr<WDisplay> WOpenDisplay(const std::string& driver, WScale scale) {
    return WSdlDisplay::Open(driver, scale);
}

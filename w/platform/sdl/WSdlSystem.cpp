#include "w/platform/sdl/WSdlSystem.h"

#include <SDL.h>

#include "w/media/WSoundPlayer.h"
#include "w/platform/sdl/WSdlAudioDevice.h"

WSdlSystem::WSdlSystem() : display_(WSdlDisplay::OpenDesktop(whyNoDisplay_)) {
    if (display_)
        signals_.Arm();
    // Without a screen the program does not run, and a sound device would only cost.
    auto device = display_ ? WSdlAudioDevice::Create(clock_, signals_.Token()) : nullptr;
    audio_ = std::make_unique<WSoundPlayer>(std::move(device));
    events_ = std::make_unique<WSdlEvents>(clock_, display_.get(), audio_.get(), signals_.Token());
}

WSdlSystem::~WSdlSystem() {
    audio_.reset();
    display_.reset();
    SDL_Quit();
}

#include "w/platform/sdl/WSdlSystem.h"

#include <SDL.h>

#include "w/media/WSoundPlayer.h"
#include "w/platform/sdl/WSdlAudioDevice.h"

WSdlSystem::WSdlSystem() : display_(WSdlDisplay::Open()) {
    auto device = WSdlAudioDevice::Open();
    events_ = std::make_unique<WSdlEvents>(clock_, display_.get(), device.get());
    audio_ = std::make_unique<WSoundPlayer>(std::move(device));
}

WSdlSystem::~WSdlSystem() {
    audio_.reset();
    display_.reset();
    SDL_Quit();
}

#include "w/platform/sdl/WSdlSystem.h"

#include <SDL.h>

#include "w/media/WSoundPlayer.h"
#include "w/platform/sdl/WSdlAudioDevice.h"

WSdlSystem::WSdlSystem()
    : display_(WSdlDisplay::Open()),
      events_(std::make_unique<WSdlEvents>(clock_, display_.get())),
      audio_(std::make_unique<WSoundPlayer>(WSdlAudioDevice::Open())) {}

WSdlSystem::~WSdlSystem() {
    audio_.reset();
    display_.reset();
    SDL_Quit();
}

#include "w/platform/sdl/WSdlSystem.h"

#include <SDL.h>

#include <chrono>

#include "w/media/WSoundPlayer.h"
#include "w/platform/sdl/WSdlAudioDevice.h"

WSdlSystem::WSdlSystem() : display_(WSdlDisplay::OpenDesktop(whyNoDisplay_)) {
    if (display_) {
        display_->WatchedBy(signals_);
        signals_.Arm();
    }
    // Without a screen the program does not run, and a sound device would only cost. The
    // sound starts on a thread of its own: the display is open, so SDL's video started.
    auto device = display_ ? WSdlAudioDevice::Create(clock_, signals_.Token()) : nullptr;
    audio_ = std::make_unique<WSoundPlayer>(std::move(device));
    events_ = std::make_unique<WSdlEvents>(clock_, display_.get(), audio_.get(), &signals_);
}

namespace {
// At the end the sound's threads close what still plays: SDL lets a device drain two of
// its buffers first. A sound server that stopped answering holds them for ever.
constexpr auto kSoundEndLimit = std::chrono::milliseconds(400);
}  // namespace

WSdlSystem::~WSdlSystem() {
    const bool soundEnded = audio_->EndWithin(kSoundEndLimit);
    audio_.reset();
    display_.reset();
    // SDL_Quit would close the sound devices, and so wait for the server that holds them.
    if (soundEnded)
        SDL_Quit();
}

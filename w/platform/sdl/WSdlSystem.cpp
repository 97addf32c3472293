#include "w/platform/sdl/WSdlSystem.h"

#include <SDL.h>
#include <signal.h>

#include "w/media/WSoundPlayer.h"
#include "w/platform/sdl/WSdlAudioDevice.h"

namespace {
// A closed terminal ends the program as SIGTERM does: SDL's handler for that turns it
// into a quit request, which closes the start window and saves the table.
void EndAsTerminated(int) {
    raise(SIGTERM);
}

void EndOnHangUp() {
    struct sigaction current {};
    // A program started with the hang-up ignored (nohup) keeps it ignored.
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return;
    struct sigaction action {};
    action.sa_handler = &EndAsTerminated;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}
}  // namespace

WSdlSystem::WSdlSystem() : display_(WSdlDisplay::OpenDesktop(whyNoDisplay_)) {
    EndOnHangUp();
    // Without a screen the program does not run, and a sound device would only cost.
    auto device = display_ ? WSdlAudioDevice::Open(clock_) : nullptr;
    events_ = std::make_unique<WSdlEvents>(clock_, display_.get(), device.get());
    audio_ = std::make_unique<WSoundPlayer>(std::move(device));
}

WSdlSystem::~WSdlSystem() {
    audio_.reset();
    display_.reset();
    SDL_Quit();
}

#pragma once

#include <memory>

#include "w/app/WClock.h"
#include "w/app/WSystem.h"
#include "w/media/WAudio.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/platform/sdl/WSdlEvents.h"

// The real machine: the wall clock, SDL's input, video and sound.
class WSdlSystem final : public WSystem {
  public:
    WSdlSystem();
    ~WSdlSystem() override;

    WClock& Clock() override { return clock_; }
    WEventSource& Events() override { return *events_; }
    WDisplay* Display() override { return display_.get(); }
    WAudio& Audio() override { return *audio_; }

  private:
    WRealClock clock_;
    std::unique_ptr<WSdlDisplay> display_;
    std::unique_ptr<WSdlEvents> events_;
    std::unique_ptr<WAudio> audio_;
};

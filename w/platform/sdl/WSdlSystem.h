#pragma once

#include <memory>
#include <string>

#include "w/app/WClock.h"
#include "w/app/WMachine.h"
#include "w/media/WAudio.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/platform/sdl/WSdlEvents.h"
#include "w/platform/sdl/WSdlQuitSignals.h"
#include "w/system/WSessionBus.h"
#include "w/window/WDesktop.h"

// The real machine: the wall clock, SDL's input, video and sound. Display() is null when
// no desktop could be opened, and WhyNoDisplay() then says why.
class WSdlSystem final : public WMachine, public WDesktop {
  public:
    WSdlSystem();
    ~WSdlSystem() override;

    WClock& Clock() override { return clock_; }
    WEventSource& Events() override { return *events_; }
    WDisplay* Display() override { return display_.get(); }
    WAudio& Audio() override { return *audio_; }
    WUserEnvironment UserEnvironment() const override { return sessionBus_.UserEnvironment(); }
    const std::string& WhyNoDisplay() const { return whyNoDisplay_; }

  private:
    // Before any library starts.
    WSessionBus sessionBus_;
    // Then: a signal must find its handler while the display opens.
    WSdlQuitSignals signals_;
    WRealClock clock_;
    std::string whyNoDisplay_;
    std::unique_ptr<WSdlDisplay> display_;
    std::unique_ptr<WSdlEvents> events_;
    std::unique_ptr<WAudio> audio_;
};

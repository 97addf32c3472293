#pragma once

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"

class WSdlAudioDevice;
class WSdlDisplay;

// Input from SDL's event queue. Waiting blocks in SDL until an event or the deadline.
class WSdlEvents final : public WEventSource {
  public:
    WSdlEvents(WClock& clock, WSdlDisplay* display, WSdlAudioDevice* audio = nullptr)
        : clock_(clock), display_(display), audio_(audio) {}
    bool Poll(WMessageQueue& queue) override;
    void Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) override;
    void Sleep(std::uint64_t ms) override;

  private:
    WClock& clock_;
    WSdlDisplay* display_;
    WSdlAudioDevice* audio_;
};

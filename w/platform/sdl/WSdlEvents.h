#pragma once

#include <stop_token>

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"

class WAudio;
class WSdlDisplay;

// Input from SDL's event queue. Waiting blocks in SDL until an event or the deadline.
// `quit` is requested by a signal, which need not queue behind the input.
class WSdlEvents final : public WEventSource {
  public:
    WSdlEvents(WClock& clock, WSdlDisplay* display, WAudio* audio = nullptr,
               std::stop_token quit = {})
        : clock_(clock), display_(display), audio_(audio), quit_(std::move(quit)) {}
    bool Poll(WMessageQueue& queue) override;
    void Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) override;
    void Sleep(std::uint64_t ms) override;
    bool QuitPending() const override { return quit_.stop_requested(); }

  private:
    WClock& clock_;
    WSdlDisplay* display_;
    WAudio* audio_;
    std::stop_token quit_;
};

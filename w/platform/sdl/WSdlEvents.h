#pragma once

#include <stop_token>

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"

class WAudio;
class WSdlDisplay;

// Input from SDL's event queue. `quit` is requested by a signal, which need not queue
// behind the input. Waiting watches the display's connection and `quitFd` itself: SDL
// would wait for a wake-up that comes through the display, which a stopped X server or
// compositor never sends on.
class WSdlEvents final : public WEventSource {
  public:
    WSdlEvents(WClock& clock, WSdlDisplay* display, WAudio* audio = nullptr,
               std::stop_token quit = {}, int quitFd = -1)
        : clock_(clock),
          display_(display),
          audio_(audio),
          quit_(std::move(quit)),
          quitFd_(quitFd) {}
    bool Poll(WMessageQueue& queue) override;
    void Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) override;
    void Sleep(std::uint64_t ms) override;
    bool QuitPending() const override { return quit_.stop_requested(); }
    void QuitSaved() override;

  private:
    // Until input, the quit request or timeoutMs; false when the connection is unknown.
    bool WaitOnConnection(std::optional<std::uint64_t> timeoutMs);

    WClock& clock_;
    WSdlDisplay* display_;
    WAudio* audio_;
    std::stop_token quit_;
    int quitFd_;
};

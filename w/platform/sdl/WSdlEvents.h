#pragma once

#include <stop_token>

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"

class WAudio;
class WSdlDisplay;
class WSdlQuitSignals;

// Input from SDL's event queue. The quit that `signals` requests on a signal need not
// queue behind the input. Waiting watches the display's connection and the signals' quit
// pipe itself: SDL would wait for a wake-up that comes through the display, which a
// stopped X server or compositor never sends on.
class WSdlEvents final : public WEventSource {
  public:
    WSdlEvents(WClock& clock, WSdlDisplay* display, WAudio* audio = nullptr,
               WSdlQuitSignals* signals = nullptr);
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
    WSdlQuitSignals* signals_;
    std::stop_token quit_;
    int quitFd_;
};

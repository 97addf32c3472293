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
//
// SDL's pump reads everything the display has sent, and costs a few calls into Xlib or
// libwayland each time; the loop asks for input at every step, and the steps of one
// wake-up follow each other within a millisecond. So the display is pumped once a wake-up:
// after the wait, before the next wait if anything ran since, and in Poll only when the
// last pump is a millisecond old (a loop that never waits still reads its input). Between
// pumps Poll takes what SDL holds already, in SDL's order.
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
    void Pump();
    // Moves what SDL holds into the queue, without pumping; true if there was any.
    bool Take(WMessageQueue& queue);
    void AfterTaking();

    WClock& clock_;
    WSdlDisplay* display_;
    WAudio* audio_;
    WSdlQuitSignals* signals_;
    std::stop_token quit_;
    int quitFd_;
    std::optional<std::uint64_t> pumpedUs_;
    // The last Poll pumped: the loop waits right after a Poll that found nothing, so
    // nothing has been read from the connection since.
    bool pollPumped_ = false;
};

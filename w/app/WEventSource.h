#pragma once

#include <cstdint>
#include <optional>

class WMessageQueue;

// Where input comes from: the platform's event queue in the program, a script in tests.
class WEventSource {
  public:
    virtual ~WEventSource() = default;
    // Moves input that has already arrived into the queue; true if there was any.
    virtual bool Poll(WMessageQueue& queue) = 0;
    // Waits until input arrives or the clock reaches deadlineMs (no deadline: until input
    // arrives), then moves it into the queue. Returns at once if input is pending. The
    // loop waits only right after a Poll that found nothing, with nothing run between: a
    // source may count on that Poll's look at the platform's queue.
    virtual void Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) = 0;
    // Blocks the thread for ms on the clock; input arriving meanwhile stays pending. Ends
    // early once a quit is pending: the program is about to end, and nobody waits for it.
    virtual void Sleep(std::uint64_t ms) = 0;
    // A quit request from outside that need not wait its turn in the queue: a signal
    // means now, however much input is queued before it.
    virtual bool QuitPending() const { return false; }
    // What the program keeps has been saved for its end: a platform that must end the
    // process by force loses nothing from now on.
    virtual void QuitSaved() {}
};

#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"
#include "w/app/WMessage.h"
#include "w/app/WTimerTarget.h"

// What a nested loop runs for: a modal window, or the main loop of the program.
class WLoopHost {
  public:
    virtual ~WLoopHost() = default;
    // The loop ends after the message that made this true.
    virtual bool IsLoopEnded() const = 0;
    // The program has been asked to end: close as the window's close box would.
    virtual void CloseForQuitRequest() = 0;
};

// The message queue of the program's one thread, and its loop.
//
// The loop behaves as Win32's does, because the game's timing rests on it:
//  - Posted messages and input are handled first, in the order they arrived. A posted
//    message is handled when the loop next takes a message, never inside Post: a close
//    request posted by a handler is handled after that handler has returned.
//  - Timers fire only when no message and no input is waiting. A timer that fell due
//    several times meanwhile (while a synchronous sound blocked the thread, say) fires
//    once, and its next tick is one interval after it fired.
//  - Between messages the loop sleeps in the event source until input arrives or the
//    next timer falls due; it never polls. It waits only right after asking the source
//    for input and finding none, with nothing handled, painted or fired in between.
//  - Each modal window runs its own nested loop (Run with its host) until the host says
//    it has ended. Ending a nested loop ends only that loop. The quit message ends the
//    main loop with its exit code; a nested loop that receives it ends and posts it
//    again, so that every loop below it ends too.
//  - A quit request from outside (a signal, the desktop logging out) is sticky: every
//    running and every later nested loop closes its window as its close box would,
//    innermost first, and then the main loop closes the modeless windows. Nothing is
//    destroyed while a loop still runs inside it, and whatever closing saves is saved.
//    Before anything closes, every receiver saves what it must (OnEndSession), once.
//    A signal is seen before the next message, not after the input queued before it.
class WMessageQueue {
  public:
    WMessageQueue(WClock& clock, WEventSource& source);
    ~WMessageQueue();
    WMessageQueue(const WMessageQueue&) = delete;
    WMessageQueue& operator=(const WMessageQueue&) = delete;

    // The queue of the running program on this thread, or null.
    static WMessageQueue* Current();

    WHandle Register(WMessageTarget* target);
    void Unregister(WHandle handle);
    WMessageTarget* Find(WHandle handle) const;
    // Every registered receiver, oldest first.
    std::vector<WMessageTarget*> Targets() const;

    void Post(const WMessage& message);
    void PostClose(WHandle target);
    void PostQuit(int exitCode);
    // Painting comes after messages and input and before timers, as on Win32.
    void RequestPaint(WHandle target);

    // Runs until host ends (or, for the main loop with no host, until the quit message)
    // and returns the exit code of the quit message, or 0.
    int Run(WLoopHost* host);
    int Depth() const { return depth_; }

    // A timer that calls target.OnTimer every intervalMs from now, until its id is
    // unregistered or the queue goes away.
    WTimerId RegisterTimer(WTimerTarget& target, std::uint32_t intervalMs);
    // False when no timer of that id runs.
    bool UnregisterTimer(WTimerId id);
    std::optional<std::uint64_t> NextTimerDue() const;

    WClock& Clock() const { return clock_; }

  private:
    struct TimerEntry {
        WTimerId id;
        WTimerTarget* target;
        std::uint32_t interval;
        std::uint64_t due;
    };
    enum class Step { Continue, EndLoop, Quit };

    Step HandleNext(WLoopHost* host, int& exitCode);
    Step HandleMessage(const WMessage& message, WLoopHost* host, int& exitCode);
    bool FireDueTimer();
    bool PaintPending();
    void CloseModelessForQuit();
    void SaveForQuit();

    WClock& clock_;
    WEventSource& source_;
    WMessageQueue* previous_;
    std::deque<WMessage> messages_;
    std::vector<TimerEntry> timers_;
    std::vector<WHandle> paintRequests_;
    std::unordered_map<WHandle, WMessageTarget*> targets_;
    WHandle nextHandle_ = 1;
    WTimerId nextTimer_ = 1;
    int depth_ = 0;
    bool quitRequested_ = false;
    bool modelessClosedForQuit_ = false;
    bool savedForQuit_ = false;
};

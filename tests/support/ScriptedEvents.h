#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"
#include "w/app/WMessage.h"

class WAudio;

// Input for a program that runs on the virtual clock. When the loop would wait, the
// clock jumps to the next timer or the next scripted action, so a 90-second game runs
// in milliseconds and the same script gives the same game. Actions run on the
// program's thread, from inside whichever loop is waiting.
//
// A loop that would wait with no timer, no input and no action left waits forever: the
// watchdog fails the test and asks the program to end, and aborts if even that hangs.
class ScriptedEvents final : public WEventSource {
  public:
    explicit ScriptedEvents(WVirtualClock& clock) : clock_(clock) {}

    void At(std::uint64_t ms, std::function<void()> action);
    void After(std::uint64_t ms, std::function<void()> action) {
        At(clock_.NowMs() + ms, std::move(action));
    }
    // Runs, one at a time, when the program has nothing left to do but wait for input.
    void WhenIdle(std::function<void()> action) { idle_.push_back(std::move(action)); }
    // Input that has arrived now.
    void Post(const WMessage& message) { pending_.push_back(message); }
    void PostInput(WHandle target, const WInput& input);
    void PostQuitRequest();
    // A quit request as a signal makes it: pending at once, ahead of the queued input,
    // and ending a blocking wait that runs.
    void RaiseQuitSignal() { quitSignal_ = true; }

    // How many times the loop waited; a loop that polls would wait far more often.
    int WaitCount() const { return waits_; }
    bool WatchdogFired() const { return watchdog_ > 0; }
    // The sound whose idle device the loop closes when it waits, as the program's does.
    void SetAudio(WAudio* audio) { audio_ = audio; }
    // The longest a test may run on the virtual clock before the watchdog fires.
    void SetLimitMs(std::uint64_t ms) { limitMs_ = ms; }

    bool Poll(WMessageQueue& queue) override;
    void Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) override;
    void Sleep(std::uint64_t ms) override;
    bool QuitPending() const override { return quitSignal_; }
    void QuitSaved() override { ++quitSaves_; }
    int QuitSaves() const { return quitSaves_; }

  private:
    bool RunDueActions();
    void Watchdog(const char* why);

    WVirtualClock& clock_;
    WAudio* audio_ = nullptr;
    std::multimap<std::uint64_t, std::function<void()>> actions_;
    std::deque<std::function<void()>> idle_;
    std::vector<WMessage> pending_;
    std::uint64_t limitMs_ = 3ull * 24 * 3600 * 1000;
    int waits_ = 0;
    int watchdog_ = 0;
    bool quitSignal_ = false;
    int quitSaves_ = 0;
};

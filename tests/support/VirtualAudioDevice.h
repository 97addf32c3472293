#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"
#include "w/media/WAudioDevice.h"

struct WSound;

// A sound device on the virtual clock: a sound plays for its length of clock time,
// waiting for it blocks the thread as a real device would, and every start is logged.
// The output opens and closes by the product's rules, on the opener's own thread; the
// device logs each open and close.
class VirtualAudioDevice final : public WAudioDevice {
  public:
    struct Start {
        const WSound* sound;
        std::uint64_t atMs;
    };

    VirtualAudioDevice(WClock& clock, WEventSource& events);
    ~VirtualAudioDevice() override;

    bool IsPlaying() const override { return playing_ && clock_.NowMs() < endMs_; }
    void WaitUntilDone() override;

    const std::vector<struct Start>& Starts() const { return starts_; }
    // "open" and "close", space-separated, in the order the opener's thread made them.
    std::string OutputLog() const;
    // Waits, at most a few seconds of real time, until the opener's thread has done what
    // the rules ask for now. False when it never did.
    bool Settle() const;
    // The next open or close blocks until Release: a sound server that takes its time.
    void HoldNext();
    void Release();
    // Waits until the opener's thread is inside a held open or close.
    bool WaitUntilHeld() const;
    // Whether any open or close ran on the thread `id`.
    bool SwitchedOn(std::thread::id id) const;

  private:
    std::uint64_t NowMs() const override { return clock_.NowMs(); }
    bool Queue(const std::shared_ptr<const WSound>& sound) override;
    bool Open() override;
    void Close() override;
    void Switch(bool open);

    WClock& clock_;
    WEventSource& events_;
    std::shared_ptr<const WSound> playing_;
    std::uint64_t endMs_ = 0;
    std::vector<struct Start> starts_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::string outputLog_;
    bool open_ = false;
    std::vector<std::thread::id> threads_;
    bool hold_ = false;
    bool inside_ = false;
};

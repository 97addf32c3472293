#pragma once

#include <memory>
#include <string>
#include <vector>

#include "w/app/WClock.h"
#include "w/app/WEventSource.h"
#include "w/media/WAudioDevice.h"

struct WSound;

// A sound device on the virtual clock: a sound plays for its length of clock time,
// waiting for it blocks the thread as a real device would, and every start is logged.
class VirtualAudioDevice final : public WAudioDevice {
  public:
    struct Start {
        const WSound* sound;
        std::uint64_t atMs;
    };

    VirtualAudioDevice(WClock& clock, WEventSource& events) : clock_(clock), events_(events) {}

    void Start(const std::shared_ptr<const WSound>& sound) override;
    bool IsPlaying() const override { return playing_ && clock_.NowMs() < endMs_; }
    void WaitUntilDone() override;
    void KeepReady(bool on) override { readyLog_.push_back(on); }

    const std::vector<struct Start>& Starts() const { return starts_; }
    // Every change between kept ready and free to rest, in order.
    const std::vector<bool>& ReadyLog() const { return readyLog_; }

  private:
    WClock& clock_;
    WEventSource& events_;
    std::shared_ptr<const WSound> playing_;
    std::uint64_t endMs_ = 0;
    std::vector<struct Start> starts_;
    std::vector<bool> readyLog_;
};

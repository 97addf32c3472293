#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "w/app/WClock.h"
#include "w/app/WMachine.h"
#include "w/media/WAudio.h"
#include "w/window/WDesktop.h"
#include "w/window/WDisplay.h"

class WSdlDisplay;
class WSdlEvents;
class WSdlQuitSignals;

using BenchTime = std::chrono::steady_clock::time_point;

// A sound the program played: when, which WAVE resource, and how.
struct BenchSoundCall {
    BenchTime at;
    std::span<const std::uint8_t> wave;
    WSoundMode mode;
};

// The real clock, read finer than the program reads it: a timer due at millisecond n
// of the program's clock is due at Epoch() + n ms.
class BenchClock final : public WClock {
  public:
    BenchClock() : epoch_(std::chrono::steady_clock::now()) {}
    std::uint64_t NowMs() const override;
    std::uint64_t NowUs() const override;
    std::int64_t UtcMs() const override;
    BenchTime At(std::uint64_t ms) const { return epoch_ + std::chrono::milliseconds(ms); }

  private:
    BenchTime epoch_;
};

// The real machine as the program sees it (SDL's video, input and sound), with the
// moment each window has put its pixels on the screen.
class BenchSystem final : public WMachine, public WDesktop {
  public:
    BenchSystem();
    ~BenchSystem() override;

    WClock& Clock() override { return clock_; }
    WEventSource& Events() override;
    WDisplay* Display() override { return display_.get(); }
    WAudio& Audio() override { return *audio_; }

    BenchClock& Time() { return clock_; }
    // The longest any call into the sound output took on this thread: a sound started
    // (synchronous ones excepted: they wait by design), a query, or the check that
    // closes an idle device.
    double AudioWorstMs() const { return audioWorstMs_; }
    void ResetAudioWorst() { audioWorstMs_ = 0; }
    // Every sound played from now on, for bare SDL to play the same at the same times.
    void RecordSounds() { sounds_.clear(); }
    const std::vector<BenchSoundCall>& Sounds() const { return sounds_; }
    // Runs after every present, once its pixels have gone to the screen.
    void OnPresented(std::function<void()> callback) { presented_ = std::move(callback); }

  private:
    BenchClock clock_;
    // As the program's: the loop then waits on the display's connection and the quit pipe.
    std::unique_ptr<WSdlQuitSignals> signals_;
    std::unique_ptr<WDisplay> display_;
    std::unique_ptr<WSdlEvents> events_;
    std::unique_ptr<WAudio> audio_;
    std::function<void()> presented_;
    double audioWorstMs_ = 0;
    std::vector<BenchSoundCall> sounds_;
};

double Ms(std::chrono::steady_clock::duration d);
// Runs `body` as the start of a program on `system`, as the game's start runs.
void RunBench(BenchSystem& system, const std::function<void()>& body);

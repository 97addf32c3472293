#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "w/media/WAudioPower.h"

struct WSound;

// A sound output for the one voice: start a sound (cutting off the one playing), tell
// whether one still plays, and wait until it has been heard. The output is open only
// while sounds play and for a short silence after the last; a platform's device opens
// and closes it on the power's thread, never on the caller's.
class WAudioDevice : private WAudioOutput {
  public:
    // After the last sound the output stays open this long. Each sound takes a fresh
    // stream, so a quick next sound gains nothing from an open one.
    static constexpr std::uint64_t kIdleCloseMs = 0;

    ~WAudioDevice() override;
    WAudioDevice(const WAudioDevice&) = delete;
    WAudioDevice& operator=(const WAudioDevice&) = delete;

    // A closed output starts the sound as soon as it has opened.
    void Start(const std::shared_ptr<const WSound>& sound);
    virtual bool IsPlaying() const = 0;
    // Returns once the last sample of the playing sound has been heard.
    virtual void WaitUntilDone() = 0;
    // Closes the output once it has been silent for the idle time. Returns the clock time
    // at which to ask again; none while nothing could close.
    std::optional<std::uint64_t> CloseWhenIdle();
    // Whether the output should be open now; the power's thread follows as soon as it can.
    bool WantsOpen() const { return power_ && power_->WantsOpen(); }
    // Whether the power's thread has done all it was asked to.
    bool PowerSettled() const { return !power_ || power_->Settled(); }

  protected:
    WAudioDevice() = default;
    // The power's thread calls Open and Close: a device starts it once it is built, and
    // stops it before it is taken apart.
    void StartPower() {
        WAudioOutput& output = *this;
        power_ = std::make_unique<WAudioPower>(output, kIdleCloseMs);
    }
    void StopPower() { power_.reset(); }

    virtual std::uint64_t NowMs() const = 0;
    // Hands the sound to the output; false if it cannot be played.
    virtual bool Queue(const std::shared_ptr<const WSound>& sound) = 0;

  private:
    std::unique_ptr<WAudioPower> power_;
};

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>

#include "w/media/WAudioOpener.h"
#include "w/media/WAudioOutput.h"

struct WSound;

// A sound output for the one voice: start a sound (cutting off the one playing), tell
// whether one is still heard, and wait until it has been heard. The output is open only
// while a sound plays; a platform's device starts, opens and closes it on the opener's
// thread, never on the caller's.
class WAudioDevice : private WAudioOutput {
  public:
    ~WAudioDevice() override;
    WAudioDevice(const WAudioDevice&) = delete;
    WAudioDevice& operator=(const WAudioDevice&) = delete;

    // Whether there is an output at all; waits a bounded time for its start.
    virtual bool HasOutput() const { return opener_ && opener_->WaitStarted({}); }
    // A closed output starts the sound as soon as it has opened.
    void Start(const std::shared_ptr<const WSound>& sound);
    // Whether the sound started last is still heard.
    virtual bool IsPlaying() const = 0;
    // Returns once the last sample of the playing sound has been heard.
    virtual void WaitUntilDone() = 0;
    // Closes the output once its sound has been heard. Returns the clock time at which to
    // ask again; none while nothing could close.
    std::optional<std::uint64_t> CloseWhenIdle();
    // Ends the device's threads, waiting at most `limit`. False when a sound server that
    // stopped answering holds one of them: the device must then be left as it is, for
    // the process to end with.
    virtual bool EndWithin(std::chrono::milliseconds limit);
    // Whether the output should be open now; the opener's thread follows as soon as it can.
    bool WantsOpen() const { return opener_ && opener_->WantsOpen(); }
    // Whether the opener's thread has done all it was asked to.
    bool OpenerSettled() const { return !opener_ || opener_->Settled(); }

  protected:
    WAudioDevice() = default;
    // The opener's thread calls Begin, Open and Close: a device starts it once it is
    // built, and stops it before it is taken apart.
    void StartOpener() {
        WAudioOutput& output = *this;
        opener_ = std::make_unique<WAudioOpener>(output);
    }
    void StopOpener() { opener_.reset(); }
    bool StopOpenerWithin(std::chrono::milliseconds limit);
    bool StartedWithin(std::stop_token quit) const {
        return opener_ && opener_->WaitStarted(std::move(quit));
    }

    virtual std::uint64_t NowMs() const = 0;
    // How long what the output has not been handed yet of the playing sound takes to
    // play: the sound cannot have been heard sooner than that from now.
    virtual std::uint64_t UnhandedMs() const { return 0; }
    // Hands the sound to the output; false if it cannot be played.
    virtual bool Queue(const std::shared_ptr<const WSound>& sound) = 0;

  private:
    std::unique_ptr<WAudioOpener> opener_;
};

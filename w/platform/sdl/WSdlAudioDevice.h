#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>

#include <SDL.h>

#include "w/app/WClock.h"
#include "w/media/WAudioDevice.h"
#include "w/platform/sdl/WSdlAudioCloser.h"

// SDL's audio output. SDL's audio starts on the opener's thread, since reaching a sound
// server can take long or, with a server that does not answer, never end. Each sound
// opens a device of its own in the sound's own rate and channels, so nothing is
// converted, nothing is kept beside the sound, and the device starts it at once; the one
// before falls silent at once and closes on the closer's thread. A sound is heard from
// the moment its first samples are handed on, for its length: that, not a count of
// buffers, is when it ends.
class WSdlAudioDevice final : public WAudioDevice {
  public:
    // Starts nothing yet but the opener's thread. A synchronous sound and the wait for
    // the start are cut short once `quit` is requested.
    static std::unique_ptr<WSdlAudioDevice> Create(const WClock& clock, std::stop_token quit = {});
    ~WSdlAudioDevice() override;
    WSdlAudioDevice(const WSdlAudioDevice&) = delete;
    WSdlAudioDevice& operator=(const WSdlAudioDevice&) = delete;

    bool HasOutput() const override { return StartedWithin(quit_); }
    bool IsPlaying() const override;
    void WaitUntilDone() override;
    bool EndWithin(std::chrono::milliseconds limit) override;

  private:
    enum class Opened { Live, Superseded, Failed };

    WSdlAudioDevice(const WClock& clock, std::stop_token quit);
    std::uint64_t NowMs() const override { return clock_.NowMs(); }
    std::uint64_t UnhandedMs() const override;
    bool Queue(const std::shared_ptr<const WSound>& sound) override;
    // On the opener's thread.
    bool Begin() override;
    bool Open() override;
    Opened OpenOne();
    void Close() override;
    void Retire();
    static void Callback(void* slot, Uint8* stream, int length);
    void Fill(const WSdlAudioSlot& slot, Uint8* stream, int length);
    // Under the lock: whether the playing sound has been heard by `nowUs`.
    bool HeardBy(std::uint64_t nowUs) const;
    void Quit();

    const WClock& clock_;
    std::stop_token quit_;
    // SDL's audio has started; set on the opener's thread, read once it has ended.
    bool started_ = false;
    bool ended_ = false;
    // The device open now, on the opener's thread; those before it close on the closer's.
    std::unique_ptr<WSdlAudioSlot> current_;
    std::unique_ptr<WSdlAudioCloser> closer_;
    mutable std::mutex mutex_;
    std::condition_variable_any done_;
    std::condition_variable filled_;
    // The live device has asked for its first buffer.
    bool firstFill_ = false;
    std::shared_ptr<const WSound> playing_;
    // Counts the sounds queued, so that a device opened for one knows when another came.
    std::uint64_t queued_ = 0;
    // Samples of the playing sound handed on so far.
    std::size_t position_ = 0;
    // When the playing sound's last sample will have been heard, in microseconds of the
    // clock, once its first samples have been handed on.
    std::uint64_t endUs_ = 0;
    // When a device that stopped asking for the rest of the sound is given up.
    std::uint64_t giveUpUs_ = 0;
    // The slot whose device plays the sound; null while none does.
    const WSdlAudioSlot* live_ = nullptr;
};

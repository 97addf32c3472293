#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>

#include <SDL.h>

#include "w/app/WClock.h"
#include "w/media/WAudioDevice.h"
#include "w/platform/sdl/WSdlAudioCloser.h"
#include "w/platform/sdl/WSdlPcm.h"

// SDL's audio output. The device format is fixed, so a sound is converted once, when it
// is first played, before the device has ever opened; SDL converts for devices that
// differ. Each sound opens a device of its own, which then starts it at once; the one
// before falls silent at once and closes on a thread of its own. The device buffers are
// big, so an open device wakes seldom. The end of a sound is known from the audio
// callback itself.
class WSdlAudioDevice final : public WAudioDevice {
  public:
    // Null when there is no output device. Opens none yet. A synchronous sound is cut
    // short once `quit` is requested.
    static std::unique_ptr<WSdlAudioDevice> Create(const WClock& clock, std::stop_token quit = {});
    ~WSdlAudioDevice() override;
    WSdlAudioDevice(const WSdlAudioDevice&) = delete;
    WSdlAudioDevice& operator=(const WSdlAudioDevice&) = delete;

    bool IsPlaying() const override;
    void WaitUntilDone() override;

  private:
    WSdlAudioDevice(const WClock& clock, std::stop_token quit);
    std::uint64_t NowMs() const override { return clock_.NowMs(); }
    bool Queue(const std::shared_ptr<const WSound>& sound) override;
    // On the power's thread.
    bool Open() override;
    bool OpenOne();
    void Close() override;
    void Retire();
    static void Callback(void* slot, Uint8* stream, int length);
    void Fill(const WSdlAudioSlot& slot, Uint8* stream, int length);
    std::shared_ptr<const WSdlPcm> Converted(const std::shared_ptr<const WSound>& sound);

    const WClock& clock_;
    std::stop_token quit_;
    SDL_AudioSpec spec_ = {};
    // The device open now, on the power's thread; those before it close on the closer's.
    std::unique_ptr<WSdlAudioSlot> current_;
    std::unique_ptr<WSdlAudioCloser> closer_;
    std::map<const WSound*, std::pair<std::weak_ptr<const WSound>, std::shared_ptr<const WSdlPcm>>>
        cache_;
    mutable std::mutex mutex_;
    std::condition_variable_any done_;
    std::condition_variable filled_;
    // The live device has asked for its first buffer.
    bool firstFill_ = false;
    std::shared_ptr<const WSdlPcm> playing_;
    std::size_t position_ = 0;
    // The slot whose device plays the sound; null while none does.
    const WSdlAudioSlot* live_ = nullptr;
    // Callbacks since the one that began handing on the sound's last bytes.
    int drainCallbacks_ = 0;
};

#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include <SDL.h>

#include "w/app/WClock.h"
#include "w/media/WAudioDevice.h"
#include "w/media/WAudioPower.h"

// SDL's audio output. The device buffer is small, so a sound starts within a few
// milliseconds of the call; each sound is converted to the device's format once, when
// it is first played; the end of a sound is known from the audio callback itself. The
// device opens and closes as WAudioPower says, never on the caller's thread.
class WSdlAudioDevice final : public WAudioDevice, private WAudioOutput {
  public:
    // Null when there is no output device. Opens it once, to learn its format. A
    // synchronous sound is cut short once `quit` is requested.
    static std::unique_ptr<WSdlAudioDevice> Open(const WClock& clock, std::stop_token quit = {});
    ~WSdlAudioDevice() override;
    WSdlAudioDevice(const WSdlAudioDevice&) = delete;
    WSdlAudioDevice& operator=(const WSdlAudioDevice&) = delete;

    void Start(const std::shared_ptr<const WSound>& sound) override;
    bool IsPlaying() const override;
    void WaitUntilDone() override;
    void KeepReady(bool on) override;

    // Closes the device once it has been silent long enough; the milliseconds after which
    // to ask again, or none while nothing could close it.
    std::optional<std::uint64_t> CloseWhenIdle();

  private:
    static constexpr std::uint64_t kIdleCloseMs = 3000;

    WSdlAudioDevice(const WClock& clock, std::stop_token quit)
        : clock_(clock), quit_(std::move(quit)) {}
    bool OpenFirst();
    // WAudioOutput, on the power's thread.
    bool Open() override;
    void Close() override;
    static void Callback(void* self, Uint8* stream, int length);
    void Fill(Uint8* stream, int length);
    std::shared_ptr<const std::vector<Uint8>> Converted(const std::shared_ptr<const WSound>& sound);

    const WClock& clock_;
    std::stop_token quit_;
    // Set by the first open; every later open asks for exactly this format.
    SDL_AudioSpec spec_ = {};
    SDL_AudioDeviceID device_ = 0;
    std::map<const WSound*,
             std::pair<std::weak_ptr<const WSound>, std::shared_ptr<const std::vector<Uint8>>>>
        cache_;
    mutable std::mutex mutex_;
    std::condition_variable_any done_;
    std::shared_ptr<const std::vector<Uint8>> playing_;
    std::size_t position_ = 0;
    // A sound's last bytes are heard one device buffer after the callback handed them on.
    int drainCallbacks_ = 0;
    std::unique_ptr<WAudioPower> power_;
};

#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <SDL.h>

#include "w/media/WAudioDevice.h"

// SDL's audio output. The device buffer is small, so a sound starts within a few
// milliseconds of the call; each sound is converted to the device's format once, when
// it is first played; the end of a sound is known from the audio callback itself.
class WSdlAudioDevice final : public WAudioDevice {
  public:
    // Null when there is no output device.
    static std::unique_ptr<WSdlAudioDevice> Open();
    ~WSdlAudioDevice() override;
    WSdlAudioDevice(const WSdlAudioDevice&) = delete;
    WSdlAudioDevice& operator=(const WSdlAudioDevice&) = delete;

    void Start(const std::shared_ptr<const WSound>& sound) override;
    bool IsPlaying() const override;
    void WaitUntilDone() override;

  private:
    WSdlAudioDevice() = default;
    static void Callback(void* self, Uint8* stream, int length);
    void Fill(Uint8* stream, int length);
    std::shared_ptr<const std::vector<Uint8>> Converted(const std::shared_ptr<const WSound>& sound);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_ = {};
    std::map<const WSound*,
             std::pair<std::weak_ptr<const WSound>, std::shared_ptr<const std::vector<Uint8>>>>
        cache_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::shared_ptr<const std::vector<Uint8>> playing_;
    std::size_t position_ = 0;
    // A sound's last bytes are heard one device buffer after the callback handed them on.
    int drainCallbacks_ = 0;
};

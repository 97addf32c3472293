#include "w/platform/sdl/WSdlAudioDevice.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "w/media/WAudio.h"

namespace {
// About 93 ms a buffer: an open device and the sound server wake some 11 times a second
// rather than 172 times at 256 frames. A sound still starts within milliseconds, since
// it starts a device of its own whose buffer is empty.
constexpr Uint16 kSamples = 4096;
// A device started in time asks for its first buffer within a millisecond or so; one
// that wrote silence first asks half a buffer later.
constexpr int kFirstFillMs = 8;
constexpr int kOpenAttempts = 3;
}  // namespace

std::unique_ptr<WSdlAudioDevice> WSdlAudioDevice::Create(const WClock& clock,
                                                         std::stop_token quit) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (SDL_GetNumAudioDevices(0) == 0 && !SDL_getenv("SDL_AUDIODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<WSdlAudioDevice>(new WSdlAudioDevice(clock, std::move(quit)));
}

WSdlAudioDevice::WSdlAudioDevice(const WClock& clock, std::stop_token quit)
    : clock_(clock), quit_(std::move(quit)) {
    spec_.freq = kWSdlPcmRate;
    spec_.format = AUDIO_S16SYS;
    spec_.channels = kWSdlPcmChannels;
    spec_.samples = kSamples;
    spec_.callback = &WSdlAudioDevice::Callback;
    closer_ = std::make_unique<WSdlAudioCloser>();
    StartPower();
}

WSdlAudioDevice::~WSdlAudioDevice() {
    StopPower();
    closer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool WSdlAudioDevice::Open() {
    for (int attempt = 1;; ++attempt) {
        if (!OpenOne())
            return false;
        // SDL starts a device paused, and its thread writes a buffer of silence if it
        // runs before the device is started: the sound would then wait behind 93 ms of
        // silence. A device that does not ask for its first buffer at once has done so,
        // and another takes its place.
        std::unique_lock lock(mutex_);
        if (filled_.wait_for(lock, std::chrono::milliseconds(kFirstFillMs),
                             [this] { return firstFill_; }) ||
            attempt == kOpenAttempts)
            return true;
        live_ = nullptr;
    }
}

bool WSdlAudioDevice::OpenOne() {
    auto fresh = std::make_unique<WSdlAudioSlot>();
    fresh->owner = this;
    SDL_AudioSpec want = spec_;
    want.userdata = fresh.get();
    // No changes allowed: SDL converts for a device of another format, and the sounds
    // converted already stay right.
    fresh->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    Retire();
    if (fresh->id == 0) {
        // Nothing will play what waits: a synchronous sound must not wait for ever.
        std::lock_guard lock(mutex_);
        playing_.reset();
        done_.notify_all();
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        live_ = fresh.get();
        firstFill_ = false;
    }
    SDL_PauseAudioDevice(fresh->id, 0);
    current_ = std::move(fresh);
    return true;
}

void WSdlAudioDevice::Close() {
    Retire();
}

void WSdlAudioDevice::Retire() {
    if (!current_)
        return;
    {
        // A sound that comes while the device closes waits for the next open whole,
        // rather than losing its start to the callbacks of a closing device.
        std::lock_guard lock(mutex_);
        if (live_ == current_.get())
            live_ = nullptr;
    }
    closer_->Close(std::move(current_));
}

std::shared_ptr<const WSdlPcm> WSdlAudioDevice::Converted(
    const std::shared_ptr<const WSound>& sound) {
    auto it = cache_.find(sound.get());
    if (it != cache_.end() && !it->second.first.expired())
        return it->second.second;
    WSdlPcm pcm = WSdlConvertToDevice(*sound);
    if (pcm.size == 0)
        return nullptr;
    auto converted = std::make_shared<const WSdlPcm>(std::move(pcm));
    cache_[sound.get()] = {sound, converted};
    return converted;
}

bool WSdlAudioDevice::Queue(const std::shared_ptr<const WSound>& sound) {
    auto converted = Converted(sound);
    if (!converted)
        return false;
    std::lock_guard lock(mutex_);
    playing_ = std::move(converted);
    position_ = 0;
    drainCallbacks_ = 0;
    // The device open now falls silent: the sound starts on the fresh one.
    live_ = nullptr;
    return true;
}

bool WSdlAudioDevice::IsPlaying() const {
    std::lock_guard lock(mutex_);
    return playing_ != nullptr;
}

// A quit cuts the sound short: the program ends within moments, whatever it plays.
void WSdlAudioDevice::WaitUntilDone() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, quit_, [this] { return playing_ == nullptr; });
    playing_.reset();
}

void WSdlAudioDevice::Callback(void* slot, Uint8* stream, int length) {
    const auto& of = *static_cast<const WSdlAudioSlot*>(slot);
    of.owner->Fill(of, stream, length);
}

void WSdlAudioDevice::Fill(const WSdlAudioSlot& slot, Uint8* stream, int length) {
    std::memset(stream, spec_.silence, static_cast<std::size_t>(length));
    std::lock_guard lock(mutex_);
    if (live_ != &slot)
        return;
    if (!firstFill_) {
        firstFill_ = true;
        filled_.notify_all();
    }
    if (!playing_)
        return;
    const std::size_t left = playing_->size - position_;
    const std::size_t count = std::min(left, static_cast<std::size_t>(length));
    std::memcpy(stream, playing_->bytes.get() + position_, count);
    position_ += count;
    if (position_ < playing_->size)
        return;
    // SDL asks for the next buffer when half the last has been played: the sound has been
    // heard by the second callback after the one that handed on its last bytes.
    if (++drainCallbacks_ < 3)
        return;
    playing_.reset();
    done_.notify_all();
}

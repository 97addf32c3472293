#include "w/platform/sdl/WSdlAudioDevice.h"

#include <cstring>

#include "w/media/WAudio.h"

std::unique_ptr<WSdlAudioDevice> WSdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    std::unique_ptr<WSdlAudioDevice> device(new WSdlAudioDevice());
    if ((SDL_GetNumAudioDevices(0) == 0 && !SDL_getenv("SDL_AUDIODRIVER")) ||
        !device->OpenDevice()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return device;
}

bool WSdlAudioDevice::OpenDevice() {
    SDL_AudioSpec want = {};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 256;
    want.callback = &WSdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec got = {};
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &got,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0)
        return false;
    if (got.freq != spec_.freq || got.format != spec_.format || got.channels != spec_.channels)
        cache_.clear();
    spec_ = got;
    silentSince_ = SDL_GetTicks64();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::optional<std::uint64_t> WSdlAudioDevice::CloseWhenIdle() {
    if (device_ == 0)
        return std::nullopt;
    std::uint64_t since = 0;
    {
        std::lock_guard lock(mutex_);
        if (playing_)
            return kIdleCloseMs;
        since = silentSince_;
    }
    const std::uint64_t now = SDL_GetTicks64();
    if (now - since < kIdleCloseMs)
        return since + kIdleCloseMs - now;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    return std::nullopt;
}

WSdlAudioDevice::~WSdlAudioDevice() {
    if (device_)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const std::vector<Uint8>> WSdlAudioDevice::Converted(
    const std::shared_ptr<const WSound>& sound) {
    auto it = cache_.find(sound.get());
    if (it != cache_.end() && !it->second.first.expired())
        return it->second.second;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(sound->channels), sound->rate,
                          spec_.format, spec_.channels, spec_.freq) < 0)
        return nullptr;
    const int bytes = static_cast<int>(sound->samples.size() * sizeof(std::int16_t));
    std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) *
                              static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), sound->samples.data(), static_cast<std::size_t>(bytes));
    cvt.buf = buffer.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return nullptr;
    buffer.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
    auto converted = std::make_shared<const std::vector<Uint8>>(std::move(buffer));
    cache_[sound.get()] = {sound, converted};
    return converted;
}

void WSdlAudioDevice::Start(const std::shared_ptr<const WSound>& sound) {
    if (device_ == 0 && !OpenDevice())
        return;
    auto converted = Converted(sound);
    if (!converted)
        return;
    std::lock_guard lock(mutex_);
    playing_ = std::move(converted);
    position_ = 0;
    drainCallbacks_ = 0;
}

bool WSdlAudioDevice::IsPlaying() const {
    std::lock_guard lock(mutex_);
    return playing_ != nullptr;
}

void WSdlAudioDevice::WaitUntilDone() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return playing_ == nullptr; });
}

void WSdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
    static_cast<WSdlAudioDevice*>(self)->Fill(stream, length);
}

void WSdlAudioDevice::Fill(Uint8* stream, int length) {
    std::memset(stream, spec_.silence, static_cast<std::size_t>(length));
    std::lock_guard lock(mutex_);
    if (!playing_)
        return;
    const std::size_t left = playing_->size() - position_;
    const std::size_t count = std::min(left, static_cast<std::size_t>(length));
    std::memcpy(stream, playing_->data() + position_, count);
    position_ += count;
    if (position_ < playing_->size())
        return;
    if (++drainCallbacks_ < 2)
        return;
    playing_.reset();
    silentSince_ = SDL_GetTicks64();
    done_.notify_all();
}

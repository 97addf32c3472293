#include "w/platform/sdl/WSdlAudioDevice.h"

#include <cstring>

#include "w/media/WAudio.h"

std::unique_ptr<WSdlAudioDevice> WSdlAudioDevice::Open(const WClock& clock, std::stop_token quit) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    std::unique_ptr<WSdlAudioDevice> device(new WSdlAudioDevice(clock, std::move(quit)));
    if ((SDL_GetNumAudioDevices(0) == 0 && !SDL_getenv("SDL_AUDIODRIVER")) ||
        !device->OpenFirst()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    WAudioOutput& output = *device;
    device->power_ = std::make_unique<WAudioPower>(output, kIdleCloseMs, true, clock.NowMs());
    return device;
}

// Before the first window, so it holds up no input and no timer.
bool WSdlAudioDevice::OpenFirst() {
    SDL_AudioSpec want = {};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 256;
    want.callback = &WSdlAudioDevice::Callback;
    want.userdata = this;
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &spec_,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0)
        return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool WSdlAudioDevice::Open() {
    SDL_AudioSpec want = spec_;
    want.callback = &WSdlAudioDevice::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        // Nothing will play what waits: a synchronous sound must not wait for ever.
        std::lock_guard lock(mutex_);
        playing_.reset();
        done_.notify_all();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void WSdlAudioDevice::Close() {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

std::optional<std::uint64_t> WSdlAudioDevice::CloseWhenIdle() {
    return power_->CloseWhenIdle(clock_.NowMs(), IsPlaying());
}

void WSdlAudioDevice::KeepReady(bool on) {
    power_->Hold(on, clock_.NowMs());
}

WSdlAudioDevice::~WSdlAudioDevice() {
    power_.reset();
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
    auto converted = Converted(sound);
    if (!converted)
        return;
    {
        std::lock_guard lock(mutex_);
        playing_ = std::move(converted);
        position_ = 0;
        drainCallbacks_ = 0;
    }
    // A closed device starts playing the sound as soon as it has opened again.
    power_->Use(clock_.NowMs());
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
    done_.notify_all();
}

#include "w/platform/sdl/WSdlAudioDevice.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "w/media/WAudio.h"

namespace {
// A device that stops asking for its sound (a sound server that stopped answering) counts
// as heard this long after the rest of the sound would have been, so that nothing waits
// for ever.
constexpr std::uint64_t kGiveUpUs = 1'000'000;
// A device started in time asks for its first buffer within a millisecond or so; one
// that wrote silence first asks half a buffer later.
constexpr int kFirstFillMs = 8;
constexpr int kOpenAttempts = 3;
// SDL lets a device drain two buffers before it closes.
constexpr auto kOneOpenLimit = std::chrono::milliseconds(1000);

// About a tenth of a second a buffer (2048 frames at 22.05 kHz): an open device and the
// sound server wake some 11 times a second. A sound still starts within milliseconds,
// since it starts a device of its own whose buffer is empty.
Uint16 BufferFrames(int rate) {
    return static_cast<Uint16>(
        std::bit_floor(static_cast<unsigned>(std::clamp(rate / 10, 256, 8192))));
}

std::uint64_t SamplesUs(std::size_t samples, const WSound& sound) {
    return static_cast<std::uint64_t>(samples / static_cast<std::size_t>(sound.channels)) *
           1'000'000 / static_cast<std::uint64_t>(sound.rate);
}
}  // namespace

std::unique_ptr<WSdlAudioDevice> WSdlAudioDevice::Create(const WClock& clock,
                                                         std::stop_token quit) {
    return std::unique_ptr<WSdlAudioDevice>(new WSdlAudioDevice(clock, std::move(quit)));
}

WSdlAudioDevice::WSdlAudioDevice(const WClock& clock, std::stop_token quit)
    : clock_(clock), quit_(std::move(quit)) {
    closer_ = std::make_unique<WSdlAudioCloser>();
    StartOpener();
}

WSdlAudioDevice::~WSdlAudioDevice() {
    if (ended_)
        return;
    StopOpener();
    closer_.reset();
    Quit();
}

bool WSdlAudioDevice::EndWithin(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    if (!StopOpenerWithin(limit))
        return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (!closer_->StopWithin(std::max(left, std::chrono::milliseconds(0))))
        return false;
    Quit();
    ended_ = true;
    return true;
}

void WSdlAudioDevice::Quit() {
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
}

bool WSdlAudioDevice::Begin() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (SDL_GetNumAudioDevices(0) == 0 && !SDL_getenv("SDL_AUDIODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    started_ = true;
    return true;
}

bool WSdlAudioDevice::Open() {
    for (int attempt = 1;; ++attempt) {
        const Opened opened = OpenOne();
        if (opened != Opened::Live)
            return opened == Opened::Superseded;
        // SDL starts a device paused, and its thread writes a buffer of silence if it
        // runs before the device is started: the sound would then wait behind a tenth of
        // a second of silence. A device that does not ask for its first buffer at once
        // has done so, and another takes its place.
        std::unique_lock lock(mutex_);
        if (filled_.wait_for(lock, std::chrono::milliseconds(kFirstFillMs),
                             [this] { return firstFill_ || live_ != current_.get(); }) ||
            attempt == kOpenAttempts)
            return true;
        live_ = nullptr;
    }
}

WSdlAudioDevice::Opened WSdlAudioDevice::OpenOne() {
    auto fresh = std::make_unique<WSdlAudioSlot>();
    fresh->owner = this;
    SDL_AudioSpec want = {};
    std::uint64_t queued = 0;
    {
        std::lock_guard lock(mutex_);
        if (playing_) {
            want.freq = playing_->rate;
            want.channels = static_cast<Uint8>(playing_->channels);
            queued = queued_;
        }
    }
    if (want.freq == 0) {
        // The sound was heard, or given up, before its device got here.
        Retire();
        return Opened::Superseded;
    }
    want.format = AUDIO_S16SYS;
    want.samples = BufferFrames(want.freq);
    want.callback = &WSdlAudioDevice::Callback;
    want.userdata = fresh.get();
    // No changes allowed: SDL converts for a device that cannot take the sound as it is.
    fresh->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    const bool wasOpen = current_ != nullptr;
    Retire();
    if (fresh->id == 0 && wasOpen && closer_->WaitUntilClosed(kOneOpenLimit)) {
        // A driver that opens one device at a time (SDL's dummy and disk drivers): the
        // sound waits for the device before it to close.
        fresh->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (fresh->id == 0) {
        // Nothing will play what waits: a synchronous sound must not wait for it.
        std::lock_guard lock(mutex_);
        if (queued == queued_) {
            playing_.reset();
            done_.notify_all();
        }
        return Opened::Failed;
    }
    {
        std::lock_guard lock(mutex_);
        if (queued != queued_) {
            // Opened for a sound cut off meanwhile: the next sound's open follows.
            closer_->Close(std::move(fresh));
            return Opened::Superseded;
        }
        live_ = fresh.get();
        firstFill_ = false;
    }
    SDL_PauseAudioDevice(fresh->id, 0);
    current_ = std::move(fresh);
    return Opened::Live;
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

bool WSdlAudioDevice::Queue(const std::shared_ptr<const WSound>& sound) {
    if (!sound || sound->samples.empty() || sound->rate <= 0 || sound->channels < 1 ||
        sound->channels > 2)
        return false;
    std::lock_guard lock(mutex_);
    playing_ = sound;
    ++queued_;
    position_ = 0;
    endUs_ = 0;
    giveUpUs_ = clock_.NowUs() + SamplesUs(sound->samples.size(), *sound) + kGiveUpUs;
    // The device open now falls silent: the sound starts on a fresh one.
    live_ = nullptr;
    done_.notify_all();
    return true;
}

bool WSdlAudioDevice::HeardBy(std::uint64_t nowUs) const {
    if (!playing_ || nowUs >= giveUpUs_)
        return true;
    return position_ == playing_->samples.size() && nowUs >= endUs_;
}

bool WSdlAudioDevice::IsPlaying() const {
    std::lock_guard lock(mutex_);
    return !HeardBy(clock_.NowUs());
}

std::uint64_t WSdlAudioDevice::UnhandedMs() const {
    std::lock_guard lock(mutex_);
    if (!playing_)
        return 0;
    return SamplesUs(playing_->samples.size() - position_, *playing_) / 1000;
}

// A quit cuts the sound short: the program ends within moments, whatever it plays.
void WSdlAudioDevice::WaitUntilDone() {
    std::unique_lock lock(mutex_);
    for (std::uint64_t now = clock_.NowUs(); !HeardBy(now) && !quit_.stop_requested();
         now = clock_.NowUs()) {
        // Each buffer handed on moves the times: the first sets the end, a late last
        // one moves it on.
        const std::size_t position = position_;
        const std::uint64_t until = position == playing_->samples.size() ? endUs_ : giveUpUs_;
        done_.wait_for(lock, quit_, std::chrono::microseconds(until - now),
                       [&] { return !playing_ || position_ != position; });
    }
    playing_.reset();
}

void WSdlAudioDevice::Callback(void* slot, Uint8* stream, int length) {
    const auto& of = *static_cast<const WSdlAudioSlot*>(slot);
    of.owner->Fill(of, stream, length);
}

void WSdlAudioDevice::Fill(const WSdlAudioSlot& slot, Uint8* stream, int length) {
    std::memset(stream, 0, static_cast<std::size_t>(length));
    std::lock_guard lock(mutex_);
    if (live_ != &slot)
        return;
    if (!firstFill_) {
        firstFill_ = true;
        filled_.notify_all();
    }
    if (!playing_)
        return;
    const std::vector<std::int16_t>& samples = playing_->samples;
    const std::size_t count = std::min(static_cast<std::size_t>(length) / sizeof(std::int16_t),
                                       samples.size() - position_);
    if (count == 0)
        return;
    const std::uint64_t now = clock_.NowUs();
    // A fresh device plays what it is given at once: the sound is heard from now on.
    if (position_ == 0)
        endUs_ = now + SamplesUs(samples.size(), *playing_);
    std::memcpy(stream, samples.data() + position_, count * sizeof(std::int16_t));
    position_ += count;
    giveUpUs_ = now + SamplesUs(samples.size() - position_ + count, *playing_) + kGiveUpUs;
    // The last samples are not heard before they are handed on: a device that came late
    // for them moves the end.
    if (position_ == samples.size())
        endUs_ = std::max(endUs_, now + SamplesUs(count, *playing_));
    done_.notify_all();
}

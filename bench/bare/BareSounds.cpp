/*
 * Plays each wave by queueing all its samples on a freshly opened SDL device and reckoning when
 * they end, which Play and Idle sleep towards.
 */
#include "bench/bare/BareSounds.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <thread>

BareSounds::BareSounds() {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

BareSounds::~BareSounds() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void BareSounds::Play(std::span<const std::uint8_t> wave, bool wait) {
    SDL_AudioSpec spec = {};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1, &spec,
                        &samples, &bytes))
        return;
    // A tenth of a second, rounded down to a power of two: 44100 Hz gives 4410, then 4096 frames.
    spec.samples = static_cast<Uint16>(std::bit_floor(static_cast<unsigned>(spec.freq / 10)));
    spec.callback = nullptr;
    const SDL_AudioDeviceID fresh = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    Close();
    device_ = fresh;
    if (device_) {
        // SDL copies the queued bytes, so the samples can be freed below while the device still
        // plays.
        SDL_QueueAudio(device_, samples, bytes);
        SDL_PauseAudioDevice(device_, 0);
        const auto frames = bytes / (SDL_AUDIO_BITSIZE(spec.format) / 8u) / spec.channels;
        end_ = std::chrono::steady_clock::now() +
               std::chrono::microseconds(std::uint64_t{frames} * 1'000'000 / spec.freq);
    }
    SDL_FreeWAV(samples);
    if (wait)
        std::this_thread::sleep_until(end_);
}

void BareSounds::Idle(std::chrono::steady_clock::time_point until) {
    // A sound ending at `until` or later keeps its device open for a later call.
    if (device_ && end_ < until) {
        std::this_thread::sleep_until(end_);
        Close();
    }
    std::this_thread::sleep_until(until);
}

void BareSounds::Close() {
    if (device_)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
}

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// How PlaySound's three flag values play: synchronous returns once the last sample has
// been heard; asynchronous cuts off what is playing; no-stop is dropped while a sound
// plays.
enum class WSoundMode { Sync, Async, AsyncNoStop };

// A sound as the device receives it: 16-bit mono or stereo samples at a rate.
struct WSound {
    int rate = 22050;
    int channels = 1;
    std::vector<std::int16_t> samples;
    std::uint64_t LengthMs() const {
        const std::uint64_t frames = samples.size() / static_cast<std::size_t>(channels);
        return (frames * 1000 + static_cast<std::uint64_t>(rate) - 1) /
               static_cast<std::uint64_t>(rate);
    }
};

// The sound output: one voice.
class WAudio {
  public:
    virtual ~WAudio() = default;
    virtual bool HasOutputDevice() const = 0;
    // False when nothing was played. The sound must outlive its playing.
    virtual bool Play(const std::shared_ptr<const WSound>& sound, WSoundMode mode) = 0;
    // A RIFF WAVE file, decoded the first time it is played; false if it is none.
    virtual bool PlayWave(std::span<const std::uint8_t> wave, WSoundMode mode) = 0;
    virtual bool IsPlaying() const = 0;
    // Closes the output once its sound has been heard; the clock time at which to ask
    // again, or none. The event source asks whenever the loop waits.
    virtual std::optional<std::uint64_t> CloseWhenIdle() { return std::nullopt; }
    // The program ends: ends the output's threads, waiting at most `limit`. False when a
    // sound server that stopped answering holds them; they are then left to the end of
    // the process, and nothing may wait for the sound any more.
    virtual bool EndWithin(std::chrono::milliseconds) { return true; }
};

// No device: every call returns false at once and nothing waits.
class WNoAudio final : public WAudio {
  public:
    bool HasOutputDevice() const override { return false; }
    bool Play(const std::shared_ptr<const WSound>&, WSoundMode) override { return false; }
    bool PlayWave(std::span<const std::uint8_t>, WSoundMode) override { return false; }
    bool IsPlaying() const override { return false; }
};

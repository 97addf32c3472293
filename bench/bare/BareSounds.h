#pragma once

#include <chrono>
#include <cstdint>
#include <span>

// Bare SDL playing sounds as a program without the layer would: each sound on a device of
// its own in the sound's rate and channels, with the layer's buffer size, open only while
// it sounds; a new sound closes the one before. Everything on the caller's thread.
class BareSounds {
  public:
    BareSounds();
    ~BareSounds();
    BareSounds(const BareSounds&) = delete;
    BareSounds& operator=(const BareSounds&) = delete;

    // A RIFF WAVE; `wait`: returns once it has been heard.
    void Play(std::span<const std::uint8_t> wave, bool wait);
    // Waits until `until`, closing the device once its sound has been heard.
    void Idle(std::chrono::steady_clock::time_point until);

  private:
    void Close();

    std::uint32_t device_ = 0;
    std::chrono::steady_clock::time_point end_;
};

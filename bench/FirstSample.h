#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "bench/FirstHeard.h"
#include "tests/support/DiskAudioPipe.h"

// SDL's disk audio driver writing into a pipe, and the moment the first sound after
// Arm() arrives there: when a sample has been handed to the audio device. Set up before
// SDL's audio starts.
class FirstSample {
  public:
    FirstSample();
    FirstSample(const FirstSample&) = delete;
    FirstSample& operator=(const FirstSample&) = delete;

    void Arm() { first_.Arm(); }
    FirstHeard& Heard() { return first_; }
    // Milliseconds from `from` to the first sound since Arm(); waits for it, at most 2 s
    // (then negative).
    double MsSince(std::chrono::steady_clock::time_point from) const {
        return first_.MsSince(from);
    }

  private:
    void Read(std::span<const std::uint8_t> bytes);

    FirstHeard first_;
    // Last: its reader ends before first_ goes.
    DiskAudioPipe pipe_;
};

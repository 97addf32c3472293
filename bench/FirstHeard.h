#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// The moment the first sound after Arm() was heard, and the last sound heard at all, set
// by a recorder's reading thread and waited for by the benchmark's.
class FirstHeard {
  public:
    static std::int64_t NowNs();

    void Arm();
    bool Armed() const { return armed_; }
    // The reader's word: a sound was heard at `ns` (steady clock); disarms.
    void Heard(std::int64_t ns);
    // The reader's word: a sound was heard at `ns`, later than any before.
    void Loud(std::int64_t ns) { lastNs_ = ns; }
    std::int64_t LastLoudNs() const { return lastNs_; }
    // Milliseconds from `from` to the first sound since Arm(); waits for it, at most 2 s
    // (then negative).
    double MsSince(std::chrono::steady_clock::time_point from) const;

  private:
    std::atomic<bool> armed_{false};
    std::atomic<std::int64_t> heardNs_{0};
    std::atomic<std::int64_t> lastNs_{0};
};

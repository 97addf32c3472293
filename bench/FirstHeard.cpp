/*
 * Passes one timestamp from a reading thread to a waiting one through atomics, where zero means
 * nothing heard yet.
 */
#include "bench/FirstHeard.h"

#include <thread>

std::int64_t FirstHeard::NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FirstHeard::Arm() {
    // Cleared before arming; the other way round could wipe a time just reported.
    heardNs_ = 0;
    armed_ = true;
}

void FirstHeard::Heard(std::int64_t ns) {
    heardNs_ = ns;
    armed_ = false;
}

double FirstHeard::MsSince(std::chrono::steady_clock::time_point from) const {
    const std::int64_t fromNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(from.time_since_epoch()).count();
    for (int i = 0; i < 2000 && heardNs_ == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (heardNs_ == 0)
        return -1;
    // Nanoseconds to milliseconds: a difference of 3,500,000 gives 3.5.
    return static_cast<double>(heardNs_ - fromNs) / 1e6;
}

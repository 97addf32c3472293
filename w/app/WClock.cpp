/*
 * Measures running time on the steady clock, from the moment of construction, and reads UTC from
 * the system clock. A change of the system time therefore moves UtcMs but not NowMs or NowUs,
 * which round down.
 */
#include "w/app/WClock.h"

#include <chrono>

namespace {
std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

WRealClock::WRealClock() : startNs_(SteadyNs()) {}

std::uint64_t WRealClock::NowMs() const {
    return static_cast<std::uint64_t>((SteadyNs() - startNs_) / 1'000'000);
}

std::uint64_t WRealClock::NowUs() const {
    return static_cast<std::uint64_t>((SteadyNs() - startNs_) / 1'000);
}

std::int64_t WRealClock::UtcMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

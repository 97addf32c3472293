#include "game/Random.h"

#include "w/app/WSystemTime.h"

namespace {
std::uint32_t ValueForSeed(std::uint32_t seed) {
    const std::uint32_t state = seed * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFFu;
}
}  // namespace

std::uint32_t Random(std::uint32_t n, bool oneBased) {
    const std::int64_t minute = 60'000;
    const auto inMinute =
        static_cast<std::uint32_t>((WUtcMilliseconds() % minute + minute) % minute);
    const std::uint32_t second = inMinute / 1000;
    const std::uint32_t millisecond = inMinute % 1000;
    const std::uint32_t value = ValueForSeed((second + 1) * (millisecond + 1));
    // Nothing to draw from: the caller gets the lowest value rather than a division by 0.
    const std::uint32_t result = n == 0 ? 0 : value % n;
    return oneBased ? result + 1 : result;
}

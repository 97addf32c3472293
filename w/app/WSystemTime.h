#pragma once

#include <cstdint>

// Blocks the program's thread for ms milliseconds of its clock. Input made meanwhile
// waits in the queue; timers that fall due fire afterwards, once.
void WBlockingWait(std::uint32_t ms);

// The current time in UTC, in milliseconds since 1970, on the program's clock.
std::int64_t WUtcMilliseconds();

#pragma once

#include <cstdint>

// The game's draw: 0 to n - 1, or 1 to n when oneBased. Every call seeds the classic
// 15-bit generator anew from the second and millisecond of the UTC time, so a draw
// depends only on the clock reading. A range of 0 gives 0 (1 when oneBased).
std::uint32_t Random(std::uint32_t n, bool oneBased = false);

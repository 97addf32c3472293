#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A monochrome cursor as Win32 draws it: where the AND bit is 0 the XOR bit is the
// colour (0 black, 1 white); where it is 1 the screen shows through, inverted when
// the XOR bit is 1. Masks hold one byte, 0 or 1, per pixel, rows from the top.
struct WCursorImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint8_t> andMask;
    std::vector<std::uint8_t> xorMask;
};

// Decodes the first image of a group cursor (a .cur file). Only 1-bit images: the
// cursors of the program are monochrome. False for anything malformed or cut short.
bool ParseCursorImage(std::span<const std::uint8_t> data, WCursorImage& cursor);

#pragma once

#include <cstdint>
#include <span>

#include "w/media/WBitmap.h"

// One image of a group icon, decoded.
struct WIconImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;    // 1, 4, 8, 24 or 32
    int colorCount = 0;  // palette entries; 0 above 8 bits
    WBitmap bitmap;      // transparent where the AND mask is set
};

// Decodes the image of a group icon (a .ico file) whose size is nearest `size`, the
// deeper one among equals. False for anything malformed or cut short.
bool ParseIconImage(std::span<const std::uint8_t> data, int size, WIconImage& icon);

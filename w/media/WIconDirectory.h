#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The directory at the start of a .ico or .cur file, as a group icon or group cursor
// resource keeps it here: one entry per image, with the image's place in the file.
struct WIconDirectoryEntry {
    int width = 0;  // 256 when the file says 0
    int height = 0;
    int hotX = 0;  // cursors only; icons keep planes and bit count here
    int hotY = 0;
    std::span<const std::uint8_t> image;  // the image's packed DIB
};

// Type 1 for icons, 2 for cursors. False when the directory or an image lies outside
// the data.
bool ParseIconDirectory(std::span<const std::uint8_t> data, int type,
                        std::vector<WIconDirectoryEntry>& entries);

/*
 * Builds one table of 256 ready-shifted entries per colour channel, so that packing a pixel needs
 * just three look-ups.
 */
#include "w/window/WPixelPacking.h"

WPixelPacking::WPixelPacking(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask)
    : red_(TableFor(redMask)), green_(TableFor(greenMask)), blue_(TableFor(blueMask)) {}

WPixelPacking::Table WPixelPacking::TableFor(std::uint32_t mask) {
    int shift = 0;
    int bits = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    while ((mask & 1) != 0) {
        mask >>= 1;
        ++bits;
    }
    Table table{};
    for (std::uint32_t value = 0; value < 256; ++value) {
        std::uint32_t level = 0;
        if (bits >= 8) {
            std::uint64_t wide = value;
            for (int have = 8; have < bits; have += 8)
                wide = (wide << 8) | value;
            // For 10 bits, 0x80 becomes 0x8080, and dropping the lowest 6 bits gives 0x202.
            const int extra = ((bits + 7) / 8) * 8 - bits;
            level = static_cast<std::uint32_t>(wide >> extra);
        } else if (bits > 0) {
            const std::uint32_t top = (1u << bits) - 1;
            // Adding 127 rounds to the nearest level: at 5 bits, 128 gives 4095 / 255 = 16.
            level = (value * top + 127) / 255;
        }
        table[value] = level << shift;
    }
    return table;
}

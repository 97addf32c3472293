#pragma once

#include <array>
#include <cstdint>

// The canvas's 0xFFRRGGBB as a screen pixel of another layout, given by where each
// channel's bits lie (5-6-5, 10-10-10, 3-3-2). A channel of fewer than 8 bits takes the
// nearest of its levels, so that colours keep their brightness on average instead of all
// getting darker; one of more repeats the 8 bits below themselves, so white stays white.
class WPixelPacking {
  public:
    WPixelPacking(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask);

    std::uint32_t Pack(std::uint32_t rgb) const {
        return red_[(rgb >> 16) & 0xFF] | green_[(rgb >> 8) & 0xFF] | blue_[rgb & 0xFF];
    }

  private:
    using Table = std::array<std::uint32_t, 256>;
    static Table TableFor(std::uint32_t mask);

    Table red_;
    Table green_;
    Table blue_;
};

#pragma once

#include <cstdint>

// 0xRRGGBB.
using WColor = std::uint32_t;

constexpr WColor WRgb(int r, int g, int b) {
    return (static_cast<WColor>(r) << 16) | (static_cast<WColor>(g) << 8) | static_cast<WColor>(b);
}

// The classic Windows 95-2000 scheme the controls are painted in.
namespace WSysColor {
constexpr WColor Face = WRgb(192, 192, 192);
constexpr WColor Light = WRgb(223, 223, 223);
constexpr WColor Highlight = WRgb(255, 255, 255);
constexpr WColor Shadow = WRgb(128, 128, 128);
constexpr WColor DarkShadow = WRgb(0, 0, 0);
constexpr WColor Window = WRgb(255, 255, 255);
constexpr WColor Text = WRgb(0, 0, 0);
constexpr WColor Selection = WRgb(0, 0, 128);
constexpr WColor SelectedText = WRgb(255, 255, 255);
}  // namespace WSysColor

// The library's colour numbers: 1 red ... 16 teal. Any other number gives black.
WColor WColorFromNumber(int number);

#pragma once

#include <cstdint>
#include <vector>

struct WCursorImage;

// The colours a monochrome cursor is shown in, 0xAARRGGBB, top-down. AND 0 and XOR 0 is
// black, AND 0 and XOR 1 white, AND 1 and XOR 0 transparent; AND 1 and XOR 1 would invert
// the screen, which the platform cannot do, so those pixels are white and every
// transparent pixel beside them is black: the shape stays visible on black and on white.
std::vector<std::uint32_t> WCursorToArgb(const WCursorImage& image);

// Each pixel a `factor` x `factor` square: a cursor the size a dense screen asks for,
// with its outline as thick as its lines.
std::vector<std::uint32_t> WEnlargeArgb(const std::vector<std::uint32_t>& pixels, int width,
                                        int height, int factor);

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// SDL's surfaces come with the copy's header, which names them.
#include "w/platform/sdl/WSdlPixelCopy.h"
#include "w/window/WPixelPacking.h"

namespace {

// A screen's pixel layout and its channels' bits: where each lies and how many.
struct Layout {
    const char* what;
    Uint32 format;
    int redBits, greenBits, blueBits;
};

void PrintTo(const Layout& l, std::ostream* out) {
    *out << l.what;
}

// The level a channel of `bits` shows for the 8-bit `value`: within half a step of it,
// the nearest of its levels. Wider channels repeat the value's bits below it.
bool Shows(unsigned value, unsigned level, int bits) {
    if (bits >= 8)
        return level == ((value << (bits - 8)) | (value >> (16 - bits)));
    const unsigned top = (1u << bits) - 1;
    return std::abs(static_cast<int>(2 * level * 255) - static_cast<int>(2 * value * top)) <= 255;
}

class PixelCopyTest : public testing::TestWithParam<Layout> {};

// Every value of each channel, on a framebuffer of the screen's layout: each becomes the
// nearest level the screen has, as a 16-bit screen must show the face grey 192 as 189,
// not as the 197 that cutting the low bits gives. What lies outside the rectangles is
// left as it was.
TEST_P(PixelCopyTest, EachColourBecomesTheNearestTheScreenShows) {
    const Layout& l = GetParam();
    constexpr int kWidth = 256;
    constexpr int kHeight = 4;
    std::vector<std::uint32_t> canvas(kWidth * kHeight);
    for (unsigned v = 0; v < 256; ++v) {
        canvas[v] = 0xFF000000u | v << 16;
        canvas[kWidth + v] = 0xFF000000u | v << 8;
        canvas[2 * kWidth + v] = 0xFF000000u | v;
        canvas[3 * kWidth + v] = 0xFF000000u | v << 16 | v << 8 | v;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight + 1, 0, l.format);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_FillRect(target, nullptr, 0x5A5A5A5Au);
    const SDL_Rect rects[] = {{0, 0, kWidth, 3}, {0, 3, kWidth, 1}};
    WSdlCopyPixels(canvas.data(), kWidth, kHeight, kWidth, target, rects);
    const SDL_PixelFormat& f = *target->format;
    const auto at = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch;
        return f.BytesPerPixel == 2 ? reinterpret_cast<const std::uint16_t*>(row)[x]
                                    : reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    const auto channel = [](Uint32 pixel, Uint32 mask, Uint8 shift) {
        return (pixel & mask) >> shift;
    };
    int wrong = 0;
    for (unsigned v = 0; v < 256; ++v) {
        const Uint32 red = at(static_cast<int>(v), 0);
        const Uint32 green = at(static_cast<int>(v), 1);
        const Uint32 blue = at(static_cast<int>(v), 2);
        const Uint32 grey = at(static_cast<int>(v), 3);
        const bool right = Shows(v, channel(red, f.Rmask, f.Rshift), l.redBits) &&
                           channel(red, f.Gmask | f.Bmask, 0) == 0 &&
                           Shows(v, channel(green, f.Gmask, f.Gshift), l.greenBits) &&
                           channel(green, f.Rmask | f.Bmask, 0) == 0 &&
                           Shows(v, channel(blue, f.Bmask, f.Bshift), l.blueBits) &&
                           channel(blue, f.Rmask | f.Gmask, 0) == 0 &&
                           Shows(v, channel(grey, f.Rmask, f.Rshift), l.redBits) &&
                           Shows(v, channel(grey, f.Gmask, f.Gshift), l.greenBits) &&
                           Shows(v, channel(grey, f.Bmask, f.Bshift), l.blueBits);
        wrong += right ? 0 : 1;
        EXPECT_TRUE(right) << "value " << v << ": red " << std::hex << red << ", green " << green
                           << ", blue " << blue << ", grey " << grey;
        if (wrong > 5)
            break;
    }
    const Uint32 untouched = at(0, kHeight);
    for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(at(x, kHeight), untouched) << x;
    SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PixelCopyTest,
    testing::Values(Layout{"RGB565", SDL_PIXELFORMAT_RGB565, 5, 6, 5},
                    Layout{"BGR565", SDL_PIXELFORMAT_BGR565, 5, 6, 5},
                    Layout{"RGB555", SDL_PIXELFORMAT_RGB555, 5, 5, 5},
                    Layout{"ARGB2101010", SDL_PIXELFORMAT_ARGB2101010, 10, 10, 10},
                    Layout{"RGB888", SDL_PIXELFORMAT_RGB888, 8, 8, 8}),
    [](const testing::TestParamInfo<Layout>& param) { return std::string(param.param.what); });

// The 8-bit true colour of an X11 screen, 3-3-2, as its image is packed: the nearest of
// eight and of four levels.
TEST(PixelPackingTest, ThreeThreeTwoTakesTheNearestLevels) {
    const WPixelPacking packing(0xE0, 0x1C, 0x03);
    for (unsigned v = 0; v < 256; ++v) {
        const std::uint32_t p = packing.Pack(v << 16 | v << 8 | v);
        EXPECT_TRUE(Shows(v, p >> 5, 3) && Shows(v, (p >> 2) & 7, 3) && Shows(v, p & 3, 2))
            << v << " as " << std::hex << p;
    }
}

}  // namespace

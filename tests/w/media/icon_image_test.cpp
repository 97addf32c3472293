/*
 * Assembles icon files in memory from small DIBs and checks which image ParseIconImage picks and
 * how it fills in the alpha channel. Image makes one square picture of a given depth,
 * BuildIconFile joins such pictures into a file, and the parser gets that file with a requested
 * size. Depths without alpha depend on the mask, while 32-bit pixels bring their own.
 */
#include <gtest/gtest.h>

#include "tests/w/media/TestDib.h"
#include "w/media/WIconImage.h"

namespace {

// Marks just the two leftmost pixels of the top row, so that masked and opaque pixels can be
// compared within one row.
bool Masked(int x, int y) {
    return x < 2 && y == 0;
}

// No entry is plain black: entry 0 is 0x00000F and entry 15 is 0xFF000F. A masked pixel that keeps
// its colour therefore differs from a cleared one.
std::vector<std::uint32_t> Palette16() {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < 16; ++i)
        palette.push_back(0x110000u * i + 0x0F);
    return palette;
}

TestIconImage Image(int size, int bitCount) {
    TestDib dib{size, size, bitCount, false, {}, {}, Masked};
    if (bitCount <= 8) {
        dib.palette = Palette16();
        if (bitCount == 1)
            dib.palette.resize(2);
        // The sizes used are even, so y * size drops out and the columns alternate between entries
        // 0 and 1.
        dib.value = [size](int x, int y) { return static_cast<std::uint32_t>(x + y * size) % 2; };
    } else {
        dib.value = [](int x, int) { return 0x00123456u + static_cast<std::uint32_t>(x); };
    }
    return {size, size, 0, 0, dib.Build()};
}

struct Choice {
    int requested;
    int expectedSize;
    int expectedBits;
};

TEST(IconImageTest, ChoosesTheNearestSizeAndTheDeeperAmongEquals) {
    const auto file = BuildIconFile(1, {Image(16, 4), Image(32, 4), Image(32, 8), Image(48, 1)});
    // Size decides before depth: 20 is 4 away from 16 but 12 from 32, and 64 takes the 48 image
    // although it has one bit. Depth counts only between the two images of size 32.
    const Choice cases[] = {{16, 16, 4}, {20, 16, 4}, {32, 32, 8},
                            {30, 32, 8}, {64, 48, 1}, {1, 16, 4}};
    for (const auto& c : cases) {
        WIconImage icon;
        ASSERT_TRUE(ParseIconImage(file, c.requested, icon)) << c.requested;
        EXPECT_EQ(icon.width, c.expectedSize) << c.requested;
        EXPECT_EQ(icon.bitmap.GetWidth(), c.expectedSize) << c.requested;
        EXPECT_EQ(icon.bitCount, c.expectedBits) << c.requested;
    }
}

TEST(IconImageTest, SixteenColourImageTakesAlphaFromTheMask) {
    WIconImage icon;
    ASSERT_TRUE(ParseIconImage(BuildIconFile(1, {Image(32, 4)}), 32, icon));
    EXPECT_EQ(icon.colorCount, 16);
    EXPECT_EQ(icon.bitmap.GetPixel(0, 0), Palette16()[0] & 0x00FFFFFF);  // masked: transparent
    EXPECT_EQ(icon.bitmap.GetPixel(1, 0), Palette16()[1] & 0x00FFFFFF);
    EXPECT_EQ(icon.bitmap.GetPixel(2, 0), 0xFF000000u | Palette16()[0]);
    EXPECT_EQ(icon.bitmap.GetPixel(1, 1), 0xFF000000u | Palette16()[1]);
}

TEST(IconImageTest, ThirtyTwoBitImageKeepsItsOwnAlpha) {
    TestDib dib{2,
                2,
                32,
                false,
                {},
                [](int x, int) { return x == 0 ? 0x80ABCDEFu : 0xFF010203u; },
                [](int, int) { return false; }};
    // The mask hides nothing here, so the alpha of 0x80 can come only from the pixel itself.
    WIconImage icon;
    ASSERT_TRUE(ParseIconImage(BuildIconFile(1, {{2, 2, 0, 0, dib.Build()}}), 32, icon));
    EXPECT_EQ(icon.bitmap.GetPixel(0, 1), 0x80ABCDEFu);
    EXPECT_EQ(icon.bitmap.GetPixel(1, 1), 0xFF010203u);
}

TEST(IconImageTest, RejectsCursorsAndTruncations) {
    const auto good = BuildIconFile(1, {Image(32, 4)});
    WIconImage icon;
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ParseIconImage(std::span(good).first(size), 32, icon)) << "cut to " << size;
    }
    auto cursor = good;
    // The file type is a little-endian word at offset 2, where 1 means icon and 2 means cursor.
    cursor[2] = 2;
    EXPECT_FALSE(ParseIconImage(cursor, 32, icon));
}

}  // namespace

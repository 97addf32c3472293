#include <gtest/gtest.h>

#include "tests/w/media/TestDib.h"
#include "w/media/WCursorImage.h"

namespace {

// A 32 x 32 cursor whose masks differ row by row and column by column, so that a mask
// read bottom-up, or with the XOR rows taken for the AND rows, shows.
bool AndBit(int x, int y) {
    return (x + y) % 3 == 0;
}
std::uint32_t XorBit(int x, int y) {
    return (x * 7 + y) % 5 == 0 ? 1 : 0;
}

std::vector<std::uint8_t> Cursor(std::vector<std::uint32_t> palette, int hotX, int hotY) {
    TestDib dib{32, 32, 1, false, std::move(palette), XorBit, AndBit};
    return BuildIconFile(2, {{32, 32, hotX, hotY, dib.Build()}});
}

TEST(CursorImageTest, DecodesMasksTopDownWithTheHotSpot) {
    WCursorImage cursor;
    ASSERT_TRUE(ParseCursorImage(Cursor({0x000000, 0xFFFFFF}, 15, 3), cursor));
    EXPECT_EQ(cursor.width, 32);
    EXPECT_EQ(cursor.height, 32);
    EXPECT_EQ(cursor.hotX, 15);
    EXPECT_EQ(cursor.hotY, 3);
    ASSERT_EQ(cursor.andMask.size(), 32u * 32u);
    ASSERT_EQ(cursor.xorMask.size(), 32u * 32u);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(cursor.andMask[y * 32 + x], AndBit(x, y) ? 1 : 0) << x << "," << y;
            ASSERT_EQ(cursor.xorMask[y * 32 + x], XorBit(x, y)) << x << "," << y;
        }
    }
}

// The XOR bit means white, whichever palette entry holds white.
TEST(CursorImageTest, XorMaskFollowsThePalette) {
    WCursorImage cursor;
    ASSERT_TRUE(ParseCursorImage(Cursor({0xFFFFFF, 0x000000}, 0, 0), cursor));
    EXPECT_EQ(cursor.xorMask[0], 1 - XorBit(0, 0));
    EXPECT_EQ(cursor.xorMask[33], 1 - XorBit(1, 1));
}

TEST(CursorImageTest, RejectsIconsColourCursorsAndTruncations) {
    const auto good = Cursor({0x000000, 0xFFFFFF}, 0, 0);
    WCursorImage cursor;
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ParseCursorImage(std::span(good).first(size), cursor)) << "cut to " << size;
    }
    auto icon = good;
    icon[2] = 1;  // type 1: an icon file
    EXPECT_FALSE(ParseCursorImage(icon, cursor));
    TestDib colour{32,    32, 4, false, std::vector<std::uint32_t>(16), [](int, int) { return 0u; },
                   AndBit};
    EXPECT_FALSE(ParseCursorImage(BuildIconFile(2, {{32, 32, 0, 0, colour.Build()}}), cursor));
}

}  // namespace

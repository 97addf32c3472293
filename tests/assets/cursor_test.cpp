#include <gtest/gtest.h>

#include "w/media/WCursorImage.h"
#include "w/media/WCursorPixels.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"

namespace {

WCursorImage Load(int number) {
    WCursorImage image;
    EXPECT_TRUE(
        ParseCursorImage(WModule::Program().Find(WResourceType::GroupCursor, number), image));
    return image;
}

std::uint32_t At(const std::vector<std::uint32_t>& argb, int x, int y) {
    return argb[static_cast<std::size_t>(y * 32 + x)];
}

// The scope is drawn in inverting pixels, which the platform cannot show: they must come
// out white with a black edge, or the scope would vanish on the black field.
TEST(CursorTest, TheScopeStaysVisibleOnBlackAndOnWhite) {
    const WCursorImage scope = Load(101);
    ASSERT_EQ(scope.width, 32);
    const std::vector<std::uint32_t> argb = WCursorToArgb(scope);
    ASSERT_EQ(argb.size(), 32u * 32u);
    EXPECT_EQ(At(argb, 15, 15), 0xFFFFFFFFu);  // where the lines cross
    int white = 0;
    int black = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const std::uint32_t p = At(argb, x, y);
            const std::size_t i = static_cast<std::size_t>(y * 32 + x);
            const bool inverting = scope.andMask[i] && scope.xorMask[i];
            if (inverting) {
                EXPECT_EQ(p, 0xFFFFFFFFu) << x << "," << y;
            }
            white += p == 0xFFFFFFFFu;
            black += p == 0xFF000000u;
        }
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(black, white);        // an outline on both sides of every line
    EXPECT_EQ(At(argb, 0, 0), 0u);  // the corner stays clear: only the drawing shows
}

TEST(CursorTest, TheHandKeepsItsBlackOutlineAndWhiteFill) {
    const std::vector<std::uint32_t> argb = WCursorToArgb(Load(100));
    ASSERT_FALSE(argb.empty());
    bool sawWhite = false;
    bool sawBlack = false;
    for (const std::uint32_t p : argb) {
        sawWhite |= p == 0xFFFFFFFFu;
        sawBlack |= p == 0xFF000000u;
    }
    EXPECT_TRUE(sawWhite);
    EXPECT_TRUE(sawBlack);
}

TEST(CursorTest, AMalformedImageGivesNoPixels) {
    WCursorImage broken;
    broken.width = 32;
    broken.height = 32;
    EXPECT_TRUE(WCursorToArgb(broken).empty());
}

}  // namespace

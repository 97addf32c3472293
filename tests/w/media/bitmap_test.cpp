#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "w/media/WBitmap.h"

namespace {

std::vector<std::uint32_t> PixelsOf(const WBitmap& bitmap) {
    const std::uint32_t* p = bitmap.GetPixels();
    return {p, p + static_cast<std::size_t>(bitmap.GetWidth()) * bitmap.GetHeight()};
}

// A picture laid out before its pixels exist: the size and the emptiness are there at
// once, and the pixels read as what came, or as clear when what came does not fit.
TEST(BitmapTest, APictureWhosePixelsComeLater) {
    const std::vector<std::uint32_t> red(6, 0xFFFF0000u);
    struct Case {
        std::string name;
        WBitmap made;
        std::vector<std::uint32_t> seen;
    };
    const std::vector<Case> cases = {
        {"the picture of its size", WBitmap::FromPixels(3, 2, red), red},
        {"one of another size", WBitmap::FromPixels(2, 3, red), std::vector<std::uint32_t>(6)},
        {"none", WBitmap(), std::vector<std::uint32_t>(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::promise<WBitmap> coming;
        const WBitmap later = WBitmap::Later(3, 2, coming.get_future().share());
        const WBitmap copy = later;
        EXPECT_FALSE(later.IsEmpty());
        EXPECT_EQ(later.GetWidth(), 3);
        EXPECT_EQ(later.GetHeight(), 2);
        coming.set_value(c.made);
        EXPECT_EQ(PixelsOf(later), c.seen);
        EXPECT_EQ(copy.GetPixels(), later.GetPixels());
        EXPECT_EQ(later.GetPixel(2, 1), c.seen[5]);
        EXPECT_EQ(later.GetPixel(3, 1), 0u);
    }
    std::promise<WBitmap> never;
    EXPECT_TRUE(WBitmap::Later(0, 2, never.get_future().share()).IsEmpty());
    EXPECT_TRUE(WBitmap::Later(3, 2, {}).IsEmpty());
}

}  // namespace

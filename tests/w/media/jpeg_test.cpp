/*
 * Decodes JPEG resources built into the fixtures and checks the size, colours and header fields
 * that come out, then checks that unusable input is refused and leaves the bitmap empty. Resource
 * loads a fixture by name into a WBuffer, and Near compares pixels loosely because JPEG is lossy.
 * The last test covers WBitmap alone: copies, reads out of range and pixel counts that do not fit.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/w/media/FixtureResources.h"
#include "w/core/WBuffer.h"
#include "w/media/WJpeg.h"
#include "w/media/WModule.h"

namespace {

WBuffer Resource(std::string_view name) {
    const auto bytes = WModule(FixtureResources()).Find(WResourceType::RCData, name);
    WBuffer buffer;
    buffer.SetData(bytes.data(), bytes.size());
    return buffer;
}

// Each colour byte may be off by up to 24, so a wanted 0xDC (220) accepts 196 to 244. The top byte
// of want is ignored; the pixel's own must be 0xFF, fully opaque.
bool Near(std::uint32_t pixel, std::uint32_t want) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) -
                     static_cast<int>((want >> shift) & 0xFF)) > 24) {
            return false;
        }
    }
    return (pixel >> 24) == 0xFF;
}

struct JpegCase {
    const char* resource;
    bool progressive;
};

void PrintTo(const JpegCase& c, std::ostream* os) {
    *os << c.resource;
}

// Both fixtures show red on the left half and blue on the right, 24 x 16.
class JpegDecodeTest : public testing::TestWithParam<JpegCase> {};

TEST_P(JpegDecodeTest, DecodesColoursInPlace) {
    const WBuffer buffer = Resource(GetParam().resource);
    WJpeg jpeg;
    WJpegInfo info;
    ASSERT_TRUE(jpeg.ReadInfo(buffer, info));
    EXPECT_EQ(info.progressive, GetParam().progressive);
    EXPECT_EQ(info.components, 3);
    WBitmap bitmap;
    ASSERT_TRUE(jpeg.Decode(buffer, bitmap));
    ASSERT_EQ(bitmap.GetWidth(), 24);
    ASSERT_EQ(bitmap.GetHeight(), 16);
    // The two points lie near opposite corners, away from the colour edge at x = 12, where
    // compression can blur the halves together.
    EXPECT_TRUE(Near(bitmap.GetPixel(1, 1), 0xDC1414)) << std::hex << bitmap.GetPixel(1, 1);
    EXPECT_TRUE(Near(bitmap.GetPixel(22, 14), 0x1414DC)) << std::hex << bitmap.GetPixel(22, 14);
}

INSTANTIATE_TEST_SUITE_P(Processes, JpegDecodeTest,
                         testing::Values(JpegCase{"BASELINE", false},
                                         JpegCase{"PROGRESSIVE", true}));

TEST(JpegRejectTest, BadBuffersLeaveTheBitmapEmpty) {
    const WBuffer good = Resource("BASELINE");
    WBuffer cut;
    cut.SetData(good.GetData(), good.GetSize() * 3 / 5);
    WBuffer headerOnly;
    headerOnly.SetData(good.GetData(), 2);
    const WBuffer notJpeg = Resource("NOTAJPEG");
    const WBuffer empty;
    const std::pair<const char*, const WBuffer*> cases[] = {{"cut short", &cut},
                                                            {"only SOI", &headerOnly},
                                                            {"not a JPEG", &notJpeg},
                                                            {"empty", &empty}};
    WJpeg jpeg;
    for (const auto& [what, buffer] : cases) {
        WBitmap bitmap;
        ASSERT_TRUE(jpeg.Decode(good, bitmap));  // a previous picture must not survive
        EXPECT_FALSE(jpeg.Decode(*buffer, bitmap)) << what;
        EXPECT_TRUE(bitmap.IsEmpty()) << what;
        WJpegInfo info;
        // The first three fifths may still hold a whole header, so nothing is demanded of ReadInfo
        // for the cut buffer.
        if (buffer != &cut) {
            EXPECT_FALSE(jpeg.ReadInfo(*buffer, info)) << what;
        }
    }
}

TEST(BitmapTest, CopiesShareThePixels) {
    const WBitmap a = WBitmap::FromPixels(2, 1, {0xFF000001, 0xFF000002});
    const WBitmap b = a;
    EXPECT_EQ(a.GetPixels(), b.GetPixels());
    EXPECT_EQ(b.GetPixel(1, 0), 0xFF000002u);
    // Column 2 is one past the last and reads as 0.
    EXPECT_EQ(b.GetPixel(2, 0), 0u);
    // Two by two needs four pixels; three give an empty bitmap.
    EXPECT_TRUE(WBitmap::FromPixels(2, 2, {1, 2, 3}).IsEmpty());
    EXPECT_TRUE(WBitmap::FromPixels(0, 0, {}).IsEmpty());
}

}  // namespace

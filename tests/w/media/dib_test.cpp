/*
 * Checks WDib by building device-independent bitmaps in memory with TestDib and parsing them back.
 * The parameterized test takes one small picture through Build, Parse and ToBitmap at several
 * depths and both row orders, then compares each pixel with the formula that produced it. The
 * second test starts from a picture that parses, and expects a refusal for each damaged or
 * shortened copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/w/media/TestDib.h"
#include "w/media/WDib.h"

namespace {

// An odd width, so that every depth needs row padding, and a pattern in which rows and
// columns differ, so that a flipped or shifted picture shows.
constexpr int kWidth = 5, kHeight = 4;

// The largest sum here is 4 + 3 * 3 = 13, so at 4 and 8 bits the index is the sum itself, while at
// 1 bit it wraps to 0 or 1.
std::uint32_t Index(int x, int y, int bitCount) {
    return static_cast<std::uint32_t>(x + 3 * y) % (1u << std::min(bitCount, 8));
}

// Stops at 16 entries even for 8 bits, which also covers a palette shorter than the depth allows;
// Index never goes past 13, so each lookup stays inside it.
std::vector<std::uint32_t> Palette(int bitCount) {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < (1u << bitCount) && i < 16; ++i) {
        palette.push_back(0x102030u * (i + 1));
    }
    return palette;
}

struct Depth {
    int bitCount;
    bool topDown;
};

void PrintTo(const Depth& d, std::ostream* os) {
    *os << d.bitCount << " bits a pixel, " << (d.topDown ? "top-down" : "bottom-up");
}

class DibDepthTest : public testing::TestWithParam<Depth> {};

TEST_P(DibDepthTest, DecodesEveryPixelInPlace) {
    // Plain copies: clang 14 cannot capture structured bindings in a lambda.
    const auto [bits, top] = GetParam();
    const auto bitCount = bits;
    const auto topDown = top;
    TestDib dib{kWidth, kHeight, bitCount, topDown, {}, {}, {}};
    const bool paletted = bitCount <= 8;
    if (paletted)
        dib.palette = Palette(bitCount);
    dib.value = [&](int x, int y) {
        // Without a palette the value is the colour: x = 4, y = 3 gives 34 * 0x010203 = 0x224466.
        // No byte carries into the next, so swapped channels show.
        return paletted ? Index(x, y, bitCount)
                        : 0x010203u * static_cast<std::uint32_t>(x + 10 * y);
    };
    const auto bytes = dib.Build();
    WDib parsed;
    ASSERT_TRUE(parsed.Parse(bytes));
    EXPECT_EQ(parsed.GetBitCount(), bitCount);
    EXPECT_EQ(parsed.IsTopDown(), topDown);
    const WBitmap bitmap = parsed.ToBitmap();
    ASSERT_EQ(bitmap.GetWidth(), kWidth);
    ASSERT_EQ(bitmap.GetHeight(), kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t rgb =
                paletted ? dib.palette[Index(x, y, bitCount)] : dib.value(x, y);
            // The source colours have no alpha, and the bitmap must report each pixel as opaque.
            EXPECT_EQ(bitmap.GetPixel(x, y), 0xFF000000u | rgb) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, DibDepthTest,
                         testing::Values(Depth{1, false}, Depth{4, false}, Depth{8, false},
                                         Depth{24, false}, Depth{1, true}, Depth{8, true},
                                         Depth{24, true}),
                         [](const auto& param) {
                             // Test names allow only letters, digits and underscores, so PrintTo's
                             // text would not do here.
                             return std::to_string(param.param.bitCount) +
                                    (param.param.topDown ? "bpp_topdown" : "bpp_bottomup");
                         });

TEST(DibTest, RejectsWhatItCannotDecode) {
    TestDib dib{kWidth, kHeight, 8, false, Palette(4), [](int, int) { return 1u; }, {}};
    const auto good = dib.Build();
    // Each case changes one byte of a fresh copy. Fields are little-endian: 2 at offset 33, the
    // second byte of the colour count, makes it at least 512, over the 256 that 8 bits can index.
    auto patched = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"two planes", patched(12, 2)},
        {"16 bits per pixel", patched(14, 16)},
        {"RLE compressed", patched(16, 1)},
        {"more colours than 8 bits hold", patched(33, 2)},
        {"header larger than the data", patched(1, 0x40)},
        {"zero width", patched(4, 0)},
    };
    WDib parsed;
    // Shows that the unpatched bytes parse, so each refusal below comes from its own change.
    ASSERT_TRUE(parsed.Parse(good));
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(parsed.Parse(bytes)) << what;
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(parsed.Parse(std::span(good).first(size))) << "cut to " << size;
    }
}

}  // namespace

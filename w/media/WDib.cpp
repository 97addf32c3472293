/*
 * Reads packed, uncompressed device-independent bitmaps: header, palette, colour rows and, for
 * icons and cursors, a 1-bit mask. Parse checks the whole layout against the data and stores
 * offsets; the pixel readers rely on those without checking again, so they need a successful Parse
 * and coordinates inside the picture. ToBitmap runs them over every pixel and settles the
 * transparency.
 */
#include "w/media/WDib.h"

#include <vector>

#include "w/media/WByteReader.h"

namespace {

// Keeps the size sums small: the largest picture, 16384 x 16384 at 32 bits, takes 2^30 bytes of
// colour rows.
constexpr std::int32_t kMaxSide = 1 << 14;

// Rows are padded to 4 bytes: 33 pixels at 1 bit take 8 bytes, 10 pixels at 24 bits take 32.
std::size_t Stride(int width, int bitCount) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

bool IsSupportedDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

}  // namespace

bool WDib::Parse(std::span<const std::uint8_t> packed, Layout layout) {
    *this = WDib();
    WByteReader r(packed);
    const std::uint32_t headerSize = r.Dword();
    const std::int32_t width = r.Long();
    std::int32_t height = r.Long();
    const std::uint16_t planes = r.Word();
    const std::uint16_t bitCount = r.Word();
    const std::uint32_t compression = r.Dword();
    r.Skip(12);  // image size and resolution
    const std::uint32_t colorsUsed = r.Dword();
    if (!r.Ok() || headerSize < 40 || headerSize > packed.size() || planes != 1 ||
        compression != 0 || !IsSupportedDepth(bitCount)) {
        return false;
    }
    const bool withMask = layout == Layout::WithMask;
    // With a mask the stored height covers colour and mask rows together, so a 32 x 32 icon says
    // 64.
    if (withMask && (height <= 0 || height % 2 != 0))
        return false;
    if (withMask)
        height /= 2;
    // A negative height marks rows stored from the top.
    topDown_ = height < 0;
    if (height < 0)
        height = -height;
    if (width <= 0 || width > kMaxSide || height == 0 || height > kMaxSide)
        return false;
    width_ = width;
    height_ = height;
    bitCount_ = bitCount;
    hasMask_ = withMask;
    if (bitCount <= 8) {
        const std::size_t maxColors = std::size_t{1} << bitCount;
        // Zero colours used means a full palette: 16 entries at 4 bits.
        paletteCount_ = colorsUsed == 0 ? maxColors : colorsUsed;
        if (paletteCount_ > maxColors)
            return false;
    }
    // The stated header size is used, not 40, so longer headers are stepped over. Above 8 bits the
    // palette count stays 0 and the pixels follow the header directly.
    paletteOffset_ = headerSize;
    bitsOffset_ = paletteOffset_ + paletteCount_ * 4;
    stride_ = Stride(width, bitCount);
    maskOffset_ = bitsOffset_ + stride_ * static_cast<std::size_t>(height);
    maskStride_ = withMask ? Stride(width, 1) : 0;
    // A 32 x 32 cursor at 1 bit: the palette at 40, the colour rows at 48, the mask at 176, the
    // end at 304.
    const std::size_t end = maskOffset_ + maskStride_ * static_cast<std::size_t>(height);
    if (end > packed.size()) {
        *this = WDib();
        return false;
    }
    data_ = packed;
    return true;
}

const std::uint8_t* WDib::Row(int y) const {
    // In a bottom-up picture 10 high, row 0 is stored as row 9.
    const int stored = topDown_ ? y : height_ - 1 - y;
    return data_.data() + bitsOffset_ + stride_ * static_cast<std::size_t>(stored);
}

int WDib::GetIndex(int x, int y) const {
    const std::uint8_t* row = Row(y);
    const auto ux = static_cast<std::size_t>(x);
    switch (bitCount_) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
            return (row[ux / 8] >> (7 - ux % 8)) & 1;
        case 4:
            // An even x is in the high half of the byte.
            return (row[ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 0x0F;
        case 8:
            return row[ux];
        default:
            return 0;
    }
}

std::uint32_t WDib::GetColor(int x, int y) const {
    const auto ux = static_cast<std::size_t>(x);
    if (bitCount_ == 24 || bitCount_ == 32) {
        const std::uint8_t* p = Row(y) + ux * static_cast<std::size_t>(bitCount_ / 8);
        const std::uint32_t alpha = bitCount_ == 32 ? p[3] : 0xFF;
        // Bytes are stored blue, green, red, then alpha at 32 bits.
        return alpha << 24 | static_cast<std::uint32_t>(p[2]) << 16 |
               static_cast<std::uint32_t>(p[1]) << 8 | p[0];
    }
    const auto index = static_cast<std::size_t>(GetIndex(x, y));
    if (index >= paletteCount_)
        return 0xFF000000;  // an index past a short palette: black
    const std::uint8_t* q = data_.data() + paletteOffset_ + index * 4;
    // The fourth byte of a palette entry is not alpha, so the colour is made opaque.
    return 0xFF000000u | static_cast<std::uint32_t>(q[2]) << 16 |
           static_cast<std::uint32_t>(q[1]) << 8 | q[0];
}

bool WDib::IsMasked(int x, int y) const {
    if (!hasMask_)
        return false;
    const int stored = height_ - 1 - y;  // masks are always bottom-up
    const std::uint8_t* row =
        data_.data() + maskOffset_ + maskStride_ * static_cast<std::size_t>(stored);
    const auto ux = static_cast<std::size_t>(x);
    return (row[ux / 8] >> (7 - ux % 8)) & 1;
}

WBitmap WDib::ToBitmap() const {
    if (width_ == 0)
        return WBitmap();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) *
                                      static_cast<std::size_t>(height_));
    // Many 32-bit pictures leave the alpha byte at zero throughout. That shows only after all
    // pixels are read, hence the second pass.
    bool anyAlpha = false;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t color = GetColor(x, y);
            anyAlpha = anyAlpha || (bitCount_ == 32 && (color >> 24) != 0);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)] = color;
        }
    }
    const bool ownAlpha = bitCount_ == 32 && anyAlpha;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            auto& p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(x)];
            // Real alpha wins over the mask. In all other cases alpha is rewritten, so a 32-bit
            // picture without a mask comes out opaque.
            if (ownAlpha && hasMask_)
                continue;
            const bool transparent = hasMask_ && IsMasked(x, y);
            p = (p & 0x00FFFFFF) | (transparent ? 0u : 0xFF000000u);
        }
    }
    return WBitmap::FromPixels(width_, height_, std::move(pixels));
}

/*
 * Converts AND and XOR masks to ARGB pixels in two passes, the second adding a black outline
 * around inverting pixels, and enlarges pixel arrays by whole factors. Enlarging the finished
 * pixels is what makes the outline grow along with the shape.
 */
#include "w/media/WCursorPixels.h"

#include "w/media/WCursorImage.h"

namespace {
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kClear = 0x00000000u;
}  // namespace

std::vector<std::uint32_t> WCursorToArgb(const WCursorImage& image) {
    const int w = image.width;
    const int h = image.height;
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // Masks shorter than the picture give an empty result; longer ones are accepted and their tail
    // ignored.
    if (w <= 0 || h <= 0 || image.andMask.size() < count || image.xorMask.size() < count)
        return {};
    std::vector<std::uint32_t> out(count, kClear);
    // Inverting pixels end up the same white as plain ones, so they need a record of their own for
    // the outline pass.
    std::vector<bool> inverting(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const bool a = image.andMask[i] != 0;
        const bool x = image.xorMask[i] != 0;
        if (!a)
            out[i] = x ? kWhite : kBlack;
        if (a && x) {
            out[i] = kWhite;
            inverting[i] = true;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            // Black and white pixels are opaque and so differ from kClear; the outline never
            // paints over the shape.
            if (out[i] != kClear)
                continue;
            for (int dy = -1; dy <= 1 && out[i] == kClear; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    // Tests the record rather than the colour, so fresh outline pixels do not
                    // spread further. One inverting pixel with clear surroundings gets at most
                    // eight black neighbours.
                    if (inverting[static_cast<std::size_t>(ny * w + nx)]) {
                        out[i] = kBlack;
                        break;
                    }
                }
            }
        }
    }
    return out;
}

// A factor of 1 or less, an empty size or too few pixels returns the input unchanged, still at its
// old size.
std::vector<std::uint32_t> WEnlargeArgb(const std::vector<std::uint32_t>& pixels, int width,
                                        int height, int factor) {
    if (factor <= 1 || width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return pixels;
    const int w = width * factor;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) *
                                   static_cast<std::size_t>(height * factor));
    // Integer division picks the source: with factor 2, output (5, 3) copies input (2, 1).
    for (int y = 0; y < height * factor; ++y) {
        for (int x = 0; x < w; ++x)
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                static_cast<std::size_t>(x)] =
                pixels[static_cast<std::size_t>(y / factor) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x / factor)];
    }
    return out;
}

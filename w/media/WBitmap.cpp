/*
 * Checks size against pixel count once, in FromPixels, so that GetPixel needs only a bounds test
 * before it indexes the shared pixels.
 */
#include "w/media/WBitmap.h"

WBitmap WBitmap::FromPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    WBitmap bitmap;
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return bitmap;
    }
    bitmap.width_ = width;
    bitmap.height_ = height;
    bitmap.pixels_ = std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels));
    return bitmap;
}

std::uint32_t WBitmap::GetPixel(int x, int y) const {
    if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    // Rows follow one another without padding: in a picture 10 wide, (3, 2) is index 23.
    return (*pixels_)[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(x)];
}

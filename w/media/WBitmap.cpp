/*
 * Holds pictures whose pixels are there from the start or come from a future. Copies of a pending
 * picture share one Later_, and so one result and one blank substitute. GetPixels prefers pixels_,
 * then waits for the future, and falls back to zeroed pixels when the result is empty or of
 * another size.
 */
#include "w/media/WBitmap.h"

#include <mutex>
#include <utility>

struct WBitmap::Later_ {
    std::shared_future<WBitmap> made;
    std::once_flag checked;
    std::vector<std::uint32_t> clear;  // instead of a picture of another size
};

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

WBitmap WBitmap::Later(int width, int height, std::shared_future<WBitmap> made) {
    WBitmap bitmap;
    if (width <= 0 || height <= 0 || !made.valid())
        return bitmap;
    bitmap.width_ = width;
    bitmap.height_ = height;
    bitmap.later_ = std::make_shared<Later_>();
    bitmap.later_->made = std::move(made);
    return bitmap;
}

const std::uint32_t* WBitmap::GetPixels() const {
    if (pixels_)
        return pixels_->data();
    if (!later_)
        return nullptr;
    const WBitmap& made = later_->made.get();
    if (made.width_ == width_ && made.height_ == height_ && made.pixels_)
        return made.pixels_->data();
    // Copies may be read on several threads: one fills the vector while the others wait, and it
    // never changes afterwards.
    std::call_once(later_->checked, [&] {
        later_->clear.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                             0);
    });
    return later_->clear.data();
}

std::uint32_t WBitmap::GetPixel(int x, int y) const {
    // Uses the size given at creation, so a position outside answers without waiting for the
    // future. With width 4, (1, 2) reads index 9.
    if (IsEmpty() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return GetPixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
}

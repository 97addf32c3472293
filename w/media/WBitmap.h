#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

// A picture in memory: rows from the top, pixels 0xAARRGGBB. A value: copies share the
// pixels, which never change once made, so handing a bitmap to a control is cheap.
class WBitmap {
  public:
    WBitmap() = default;

    // Null when the size is not positive or does not match the pixels.
    static WBitmap FromPixels(int width, int height, std::vector<std::uint32_t> pixels);
    // A picture of a size known now whose pixels are still being made (decoded on a
    // thread): the first to read them waits for them. Pixels that come of another size,
    // or not at all, read as clear. Null when the size is not positive.
    static WBitmap Later(int width, int height, std::shared_future<WBitmap> made);

    bool IsEmpty() const { return pixels_ == nullptr && !later_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    const std::uint32_t* GetPixels() const;
    std::uint32_t GetPixel(int x, int y) const;  // 0 outside the picture

  private:
    struct Later_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const std::vector<std::uint32_t>> pixels_;
    std::shared_ptr<Later_> later_;
};

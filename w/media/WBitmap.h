#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A picture in memory: rows from the top, pixels 0xAARRGGBB. A value: copies share the
// pixels, which never change once made, so handing a bitmap to a control is cheap.
class WBitmap {
  public:
    WBitmap() = default;

    // Null when the size is not positive or does not match the pixels.
    static WBitmap FromPixels(int width, int height, std::vector<std::uint32_t> pixels);

    bool IsEmpty() const { return pixels_ == nullptr; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    const std::uint32_t* GetPixels() const { return pixels_ ? pixels_->data() : nullptr; }
    std::uint32_t GetPixel(int x, int y) const;  // 0 outside the picture

  private:
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const std::vector<std::uint32_t>> pixels_;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "w/media/WBitmap.h"

// A packed device-independent bitmap, the form Windows keeps bitmaps, icon images and
// cursor images in: a BITMAPINFOHEADER, the palette, then the pixel rows, each padded to
// four bytes. 1, 4, 8, 24 and 32 bits per pixel, uncompressed, bottom-up or top-down.
// The object views the bytes it parsed; they must outlive it.
class WDib {
  public:
    // An icon or cursor image stores its height doubled: the colour rows, then a 1-bit
    // AND mask in which 1 lets the screen show through.
    enum class Layout { Plain, WithMask };

    bool Parse(std::span<const std::uint8_t> packed, Layout layout = Layout::Plain);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetBitCount() const { return bitCount_; }
    int GetColorCount() const { return static_cast<int>(paletteCount_); }
    bool IsTopDown() const { return topDown_; }

    // Coordinates from the top-left corner; they must lie inside the image.
    std::uint32_t GetColor(int x, int y) const;  // 0xAARRGGBB, alpha 0xFF unless 32 bpp
    int GetIndex(int x, int y) const;            // palette index; 0 above 8 bpp
    bool IsMasked(int x, int y) const;           // the AND bit; false without a mask

    // The picture with full alpha, or, with a mask, transparent where the mask is set
    // (or, for a 32-bit image that has alpha, with its own alpha).
    WBitmap ToBitmap() const;

  private:
    const std::uint8_t* Row(int y) const;

    std::span<const std::uint8_t> data_;
    int width_ = 0, height_ = 0, bitCount_ = 0;
    bool topDown_ = false, hasMask_ = false;
    std::size_t paletteOffset_ = 0, paletteCount_ = 0;
    std::size_t bitsOffset_ = 0, stride_ = 0, maskOffset_ = 0, maskStride_ = 0;
};

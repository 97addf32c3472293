#pragma once

#include <cstdint>
#include <vector>

#include "w/window/WColor.h"
#include "w/window/WRect.h"

class WBitmap;
struct WTextMask;

// The pixels of one top-level window, 0xFFRRGGBB, drawn by the window and its
// controls and handed to the platform to show. Every operation clips to the clip rect.
class WCanvas {
  public:
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    std::uint32_t PixelAt(int x, int y) const;

    void SetClip(const WRect& clip);
    const WRect& Clip() const { return clip_; }

    void Fill(const WRect& rect, WColor color);
    void HLine(int x, int y, int w, WColor color);
    void VLine(int x, int y, int h, WColor color);
    void Point(int x, int y, WColor color);
    // Top and left in one colour, bottom and right in the other: one ring of a bevel.
    void Bevel(const WRect& rect, WColor topLeft, WColor bottomRight);
    void Blit(const WBitmap& bitmap, int x, int y);
    void DrawMask(const WTextMask& mask, int x, int y, WColor color);

  private:
    int width_ = 0;
    int height_ = 0;
    WRect clip_;
    std::vector<std::uint32_t> pixels_;
};

#pragma once

#include <cstdint>
#include <vector>

#include "w/window/WColor.h"
#include "w/window/WRect.h"
#include "w/window/WScale.h"

class WBitmap;
struct WTextMask;

// Pixels laid out as the canvas draws them, 0xFFRRGGBB in 32 bits, a row every `stride`
// pixels: the layout of a window framebuffer that the layer can paint into directly.
struct WPixelSpan {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// The pixels of one top-level window, 0xFFRRGGBB, drawn by the window and its
// controls and handed to the platform to show. They are the platform's own framebuffer
// where it keeps that layout, so that showing them copies and converts nothing; pixels of
// the canvas's own otherwise. Every operation clips to the clip rect.
//
// Coordinates are the program's pixels; the memory holds device pixels, `scale` of them
// across and down for each. Lines and fills become that many device pixels wide,
// pictures are enlarged, and text comes as a mask already rendered at the device size,
// so that it stays sharp. At scale 1 the two are the same.
class WCanvas {
  public:
    // Pixels of the canvas's own, filled with the face colour.
    void Resize(int width, int height, WScale scale = {});
    // Draws into `span` (device pixels) from now on. True when it is other memory than
    // before: what it holds is unknown, so the owner repaints everything.
    bool Attach(const WPixelSpan& span, WScale scale = {});
    // Lets go of attached memory before its owner frees it; the canvas is then empty.
    void Detach();
    bool IsAttached() const { return attached_; }

    // In the program's pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    WScale Scale() const { return scale_; }
    // The memory: device pixels, and device pixels between the starts of two rows.
    int DeviceWidth() const { return width_ * scale_.factor; }
    int DeviceHeight() const { return height_ * scale_.factor; }
    int Stride() const { return stride_; }
    const std::uint32_t* Pixels() const { return pixels_; }
    // The top-left device pixel of the program's pixel.
    std::uint32_t PixelAt(int x, int y) const;
    std::uint32_t DevicePixelAt(int x, int y) const;

    void SetClip(const WRect& clip);
    const WRect& Clip() const { return clip_; }

    void Fill(const WRect& rect, WColor color);
    void HLine(int x, int y, int w, WColor color);
    void VLine(int x, int y, int h, WColor color);
    void Point(int x, int y, WColor color);
    // Top and left in one colour, bottom and right in the other: one ring of a bevel.
    void Bevel(const WRect& rect, WColor topLeft, WColor bottomRight);
    // The picture enlarged to the scale, each of its pixels a square of device pixels.
    void Blit(const WBitmap& bitmap, int x, int y);
    // A mask in device pixels (rendered at the scale) with its top-left corner at the
    // program's pixel x, y.
    void DrawMask(const WTextMask& mask, int x, int y, WColor color);

  private:
    std::uint32_t* Row(int y) const {
        return pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
    }

    void BlitScaled(const WBitmap& bitmap, int x, int y);
    // The clip in device pixels.
    WRect DeviceClip() const { return scale_.ToDevice(clip_); }

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    WScale scale_;
    WRect clip_;
    std::uint32_t* pixels_ = nullptr;
    bool attached_ = false;
    std::vector<std::uint32_t> own_;
};

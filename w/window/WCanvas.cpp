/*
 * Paints rectangles, lines, bitmaps and text masks into 32-bit pixels that are either the canvas's
 * own vector or a span lent by the caller. Resize and Attach choose the storage and reset scale,
 * size and clip together; the drawing calls then work through those shared fields. Callers give
 * positions in program coordinates, while rows are addressed in device pixels. Nothing blends: a
 * pixel is stored opaque or left as it was.
 */
#include "w/window/WCanvas.h"

#include <algorithm>

#include "w/media/WBitmap.h"
#include "w/window/WFontEngine.h"

namespace {
// 0x00123456 is stored as 0xFF123456.
constexpr std::uint32_t Opaque(WColor color) {
    return 0xFF000000u | color;
}
}  // namespace

void WCanvas::Resize(int width, int height, WScale scale) {
    scale_ = scale.factor >= 1 ? scale : WScale{};
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = DeviceWidth();
    own_.assign(static_cast<std::size_t>(DeviceWidth()) * static_cast<std::size_t>(DeviceHeight()),
                Opaque(WSysColor::Face));
    // May move the pixels, so pixels_ is taken only afterwards.
    own_.shrink_to_fit();
    pixels_ = own_.data();
    attached_ = false;
    clip_ = {0, 0, width_, height_};
}

bool WCanvas::Attach(const WPixelSpan& span, WScale scale) {
    if (scale.factor < 1)
        scale = {};
    // For an unchanged span the clip stays too; true tells the caller that storage or geometry
    // changed and the clip was reset.
    const bool same = attached_ && span.pixels == pixels_ && scale == scale_ &&
                      span.width == DeviceWidth() && span.height == DeviceHeight() &&
                      span.stride == stride_;
    if (same)
        return false;
    own_ = {};
    pixels_ = span.pixels;
    scale_ = scale;
    // A device edge that holds no whole pixel of the program's stays unpainted.
    width_ = span.width / scale.factor;
    // At factor 2, a span 101 rows high gives 50.
    height_ = span.height / scale.factor;
    stride_ = span.stride;
    attached_ = true;
    clip_ = {0, 0, width_, height_};
    return true;
}

// Leaves pixels_ pointing at the canvas's own storage, so call it before the span's memory goes
// away. A canvas that is not attached keeps its picture.
void WCanvas::Detach() {
    if (attached_)
        Resize(0, 0);
}

std::uint32_t WCanvas::PixelAt(int x, int y) const {
    return DevicePixelAt(x * scale_.factor, y * scale_.factor);
}

std::uint32_t WCanvas::DevicePixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= DeviceWidth() || y >= DeviceHeight())
        return 0;
    return Row(y)[x];
}

void WCanvas::SetClip(const WRect& clip) {
    // Replaces the previous clip rather than narrowing it. The drawing loops have no bounds checks
    // of their own and rely on this intersection.
    clip_ = clip.Intersect({0, 0, width_, height_});
}

void WCanvas::Fill(const WRect& rect, WColor color) {
    const WRect r = scale_.ToDevice(rect.Intersect(clip_));
    if (r.IsEmpty())
        return;
    const std::uint32_t value = Opaque(color);
    for (int y = r.y; y < r.Bottom(); ++y) {
        std::uint32_t* row = Row(y);
        std::fill(row + r.x, row + r.Right(), value);
    }
}

void WCanvas::HLine(int x, int y, int w, WColor color) {
    Fill({x, y, w, 1}, color);
}

void WCanvas::VLine(int x, int y, int h, WColor color) {
    Fill({x, y, 1, h}, color);
}

void WCanvas::Point(int x, int y, WColor color) {
    Fill({x, y, 1, 1}, color);
}

// The bottom and right lines run full length and take the top-right and bottom-left corners. With
// w 10, the top line covers columns 0 to 8 and the bottom one 0 to 9.
void WCanvas::Bevel(const WRect& r, WColor topLeft, WColor bottomRight) {
    if (r.IsEmpty())
        return;
    HLine(r.x, r.y, r.w - 1, topLeft);
    VLine(r.x, r.y, r.h - 1, topLeft);
    HLine(r.x, r.Bottom() - 1, r.w, bottomRight);
    VLine(r.Right() - 1, r.y, r.h, bottomRight);
}

void WCanvas::Blit(const WBitmap& bitmap, int x, int y) {
    if (bitmap.IsEmpty())
        return;
    if (scale_.factor != 1) {
        BlitScaled(bitmap, x, y);
        return;
    }
    const WRect r = WRect{x, y, bitmap.GetWidth(), bitmap.GetHeight()}.Intersect(clip_);
    const std::uint32_t* source = bitmap.GetPixels();
    for (int row = r.y; row < r.Bottom(); ++row) {
        const std::uint32_t* from = source + static_cast<std::size_t>(row - y) *
                                                 static_cast<std::size_t>(bitmap.GetWidth());
        std::uint32_t* to = Row(row);
        // Every pixel stored, the clear ones with what was there: without a branch the
        // loop is vectorised, and a whole picture (the splash) goes through it at once.
        for (int col = r.x; col < r.Right(); ++col) {
            const std::uint32_t pixel = from[col - x];
            // Alpha 0x80 and above counts as solid: 0x80FF0000 is stored as 0xFFFF0000, while
            // 0x7FFF0000 leaves the pixel alone.
            to[col] = (pixel >> 24) >= 0x80 ? pixel | 0xFF000000u : to[col];
        }
    }
}

void WCanvas::BlitScaled(const WBitmap& bitmap, int x, int y) {
    const int s = scale_.factor;
    const WRect placed = scale_.ToDevice({x, y, bitmap.GetWidth(), bitmap.GetHeight()});
    const WRect r = placed.Intersect(DeviceClip());
    const std::uint32_t* source = bitmap.GetPixels();
    for (int row = r.y; row < r.Bottom(); ++row) {
        const std::uint32_t* from = source + static_cast<std::size_t>((row - placed.y) / s) *
                                                 static_cast<std::size_t>(bitmap.GetWidth());
        std::uint32_t* to = Row(row);
        for (int col = r.x; col < r.Right(); ++col) {
            // Measured from placed, not from the clipped r, so a cut picture keeps its alignment:
            // with s 2, placed.x 10 and r.x 13, the first source column is 1.
            const std::uint32_t pixel = from[(col - placed.x) / s];
            if ((pixel >> 24) >= 0x80)
                to[col] = pixel | 0xFF000000u;
        }
    }
}

// Only the position is scaled. The mask's size counts in device pixels, so it must be rendered for
// the current scale already.
void WCanvas::DrawMask(const WTextMask& mask, int x, int y, WColor color) {
    x *= scale_.factor;
    y *= scale_.factor;
    const WRect r = WRect{x, y, mask.width, mask.height}.Intersect(DeviceClip());
    const std::uint32_t value = Opaque(color);
    for (int row = r.y; row < r.Bottom(); ++row) {
        const std::uint8_t* from = &mask.coverage[static_cast<std::size_t>(row - y) *
                                                  static_cast<std::size_t>(mask.width)];
        std::uint32_t* to = Row(row);
        for (int col = r.x; col < r.Right(); ++col) {
            if (from[col - x] >= 0x80)
                to[col] = value;
        }
    }
}

#include "w/window/WCanvas.h"

#include <algorithm>

#include "w/media/WBitmap.h"
#include "w/window/WFontEngine.h"

namespace {
constexpr std::uint32_t Opaque(WColor color) {
    return 0xFF000000u | color;
}
}  // namespace

void WCanvas::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = width_;
    own_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                Opaque(WSysColor::Face));
    own_.shrink_to_fit();
    pixels_ = own_.data();
    attached_ = false;
    clip_ = {0, 0, width_, height_};
}

bool WCanvas::Attach(const WPixelSpan& span) {
    const bool same = attached_ && span.pixels == pixels_ && span.width == width_ &&
                      span.height == height_ && span.stride == stride_;
    if (same)
        return false;
    own_ = {};
    pixels_ = span.pixels;
    width_ = span.width;
    height_ = span.height;
    stride_ = span.stride;
    attached_ = true;
    clip_ = {0, 0, width_, height_};
    return true;
}

void WCanvas::Detach() {
    if (attached_)
        Resize(0, 0);
}

std::uint32_t WCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return Row(y)[x];
}

void WCanvas::SetClip(const WRect& clip) {
    clip_ = clip.Intersect({0, 0, width_, height_});
}

void WCanvas::Fill(const WRect& rect, WColor color) {
    const WRect r = rect.Intersect(clip_);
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
    const WRect r = WRect{x, y, bitmap.GetWidth(), bitmap.GetHeight()}.Intersect(clip_);
    const std::uint32_t* source = bitmap.GetPixels();
    for (int row = r.y; row < r.Bottom(); ++row) {
        const std::uint32_t* from = source + static_cast<std::size_t>(row - y) *
                                                 static_cast<std::size_t>(bitmap.GetWidth());
        std::uint32_t* to = Row(row);
        for (int col = r.x; col < r.Right(); ++col) {
            const std::uint32_t pixel = from[col - x];
            if ((pixel >> 24) >= 0x80)
                to[col] = pixel | 0xFF000000u;
        }
    }
}

void WCanvas::DrawMask(const WTextMask& mask, int x, int y, WColor color) {
    const WRect r = WRect{x, y, mask.width, mask.height}.Intersect(clip_);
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

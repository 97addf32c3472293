/*
 * Paints a disc with a darker rim pixel by pixel, then lays the letter over it as four rectangles.
 * Pixels outside the disc are left untouched, so the background stays visible there.
 */
#include "w/window/WInfoIcon.h"

#include "w/window/WCanvas.h"

namespace {
constexpr WColor kDisc = WRgb(0, 0, 255);
constexpr WColor kRim = WRgb(0, 0, 128);
}  // namespace

void WInfoIcon::Paint(WCanvas& canvas) {
    // Distances in half pixels, so the disc is centred between the middle pixels.
    constexpr int kRadius2 = 31 * 31;
    constexpr int kInner2 = 29 * 29;
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            // At row 15, where dy is -1, column 0 gives 961 + 1 = 962 and is left out, column 1
            // gives 842 and is rim, and column 2 gives 730 and is disc.
            const int dx = 2 * col + 1 - kSize;
            const int dy = 2 * row + 1 - kSize;
            const int d2 = dx * dx + dy * dy;
            if (d2 <= kRadius2)
                canvas.Point(rect_.x + col, rect_.y + row, d2 <= kInner2 ? kDisc : kRim);
        }
    }
    const int x = rect_.x;
    const int y = rect_.y;
    canvas.Fill({x + 14, y + 6, 4, 4}, WSysColor::Highlight);
    canvas.Fill({x + 12, y + 12, 6, 2}, WSysColor::Highlight);
    canvas.Fill({x + 14, y + 12, 4, 13}, WSysColor::Highlight);
    canvas.Fill({x + 12, y + 24, 8, 2}, WSysColor::Highlight);
}

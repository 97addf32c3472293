/*
 * Does the arithmetic for placing dialogs: rounded scaling, the font's base units, and keeping a
 * rectangle within an area.
 */
#include "w/window/WDialogUnits.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "w/window/WFontEngine.h"

int WMulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    // Widened to 64 bits, so that the product of two ints cannot overflow.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    // Rounds the magnitude and restores the sign after: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5
    // gives -3.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

WBaseUnits WMeasureBaseUnits(WFontEngine& fonts, const WFontSpec& font) {
    if (const std::optional<WBaseUnits> known = fonts.KnownBaseUnits(font))
        return *known;
    // The average width as Windows measures it: the 52 letters, halved with rounding.
    static const WString letters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = fonts.TextWidth(font, letters);
    const int height = fonts.Metrics(font).height;
    WBaseUnits units;
    // Dividing by 26 gives twice the average: 338 becomes 13, then 14 / 2 = 7.
    if (width > 0)
        units.x = (width / 26 + 1) / 2;
    if (height > 0)
        units.y = height;
    return units;
}

WRect WKeepInside(const WRect& r, const WRect& area) {
    WRect out = r;
    // The outer max wins when r is too wide: 300 in an area 0 to 200 gives min(x, -100), then 0.
    out.x = std::max(area.x, std::min(r.x, area.Right() - r.w));
    out.y = std::max(area.y, std::min(r.y, area.Bottom() - r.h));
    return out;
}

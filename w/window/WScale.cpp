#include "w/window/WScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {
constexpr int kMaxScale = 8;

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}
}  // namespace

WRect WScale::InsideOf(const WRect& device) const {
    // Adding factor - 1 rounds the near edges up, while the far ones round down. At factor 2,
    // device {3, 0, 6, 4} gives {2, 0, 2, 2}. A rectangle too small to hold a whole pixel can
    // yield a width or height of 0 or less, which IsEmpty() covers.
    const WPoint from = ToLogical(device.x + factor - 1, device.y + factor - 1);
    const WPoint to = ToLogical(device.Right(), device.Bottom());
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

int WFitScale(int factor, int deviceWidth, int deviceHeight) {
    constexpr int kMinWidth = 640;
    constexpr int kMinHeight = 480;
    // From factor 3, 1920 x 1080 gives 640 x 360, too low; factor 2 gives 960 x 540 and stays.
    while (factor > 1 && (deviceWidth / factor < kMinWidth || deviceHeight / factor < kMinHeight))
        --factor;
    return std::max(factor, 1);
}

// The desktop's other programs are the measure. GTK 3 on X11 scales its windows only
// by a whole GDK_SCALE (or the desktop's window scaling, which is whole too) and takes
// Xft.dpi for the size of its fonts alone: at 144 dpi its windows keep their size with
// larger text. Qt 5 scales only when asked to, and Qt 6 at 1.5, which a whole scale can
// only round to 1 or 2. Rounding down keeps the game beside the GTK programs and never
// a third larger than Qt's; the whole factor comes from 192 dpi on.
int WScaleForDpi(double dpi) {
    if (!(dpi >= 192.0))
        return 1;
    const double whole = std::floor(dpi / 96.0);
    return static_cast<int>(std::min(whole, static_cast<double>(kMaxScale)));
}

std::optional<double> WXftDpi(std::string_view resources) {
    std::optional<double> found;
    while (!resources.empty()) {
        const auto end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != "Xft.dpi")
            continue;
        const std::string_view value = Trim(line.substr(colon + 1));
        double dpi = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
        // The last line of a name wins, as in the resource database.
        // "inf" reads as a number too, and would ask for the largest scale.
        found = error == std::errc{} && rest == value.data() + value.size() && dpi > 0 &&
                        std::isfinite(dpi)
                    ? std::optional<double>(dpi)
                    : std::nullopt;
    }
    return found;
}

std::optional<int> WScaleFromVariable(const char* value) {
    if (value == nullptr)
        return std::nullopt;
    int scale = 0;
    const char* end = value + std::strlen(value);
    const auto [rest, error] = std::from_chars(value, end, scale);
    if (error != std::errc{} || rest != end || scale < 1 || scale > kMaxScale)
        return std::nullopt;
    return scale;
}

int WDesktopScale(const char* gdkScale, std::string_view xResources, int outputScale,
                  std::optional<int> windowScaling) {
    if (const auto asked = WScaleFromVariable(gdkScale))
        return *asked;
    if (windowScaling && *windowScaling >= 1 && *windowScaling <= kMaxScale)
        return *windowScaling;
    if (const auto dpi = WXftDpi(xResources))
        return WScaleForDpi(*dpi);
    if (outputScale >= 1)
        return std::min(outputScale, kMaxScale);
    return 1;
}

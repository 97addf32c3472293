/*
 * Turns a font description into a pixel em and a bold flag. The leading digits become the size;
 * the pieces between dots are compared with "bold", and other pieces have no effect.
 */
#include "w/window/WFontSpec.h"

#include <cctype>
#include <string>

int WPointsToPixels(int points) {
    // Windows' em at 96 DPI, MulDiv(points, 96, 72), times ten elevenths, rounded.
    constexpr int kNumerator = 96 * 10;
    constexpr int kDenominator = 72 * 11;
    // Adding half the divisor rounds to nearest: 8 points give (7680 + 396) / 792 = 10.
    return (points * kNumerator + kDenominator / 2) / kDenominator;
}

namespace {
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
}  // namespace

WFontSpec WParseFontDescription(std::string_view description) {
    WFontSpec spec;
    int points = 0;
    std::size_t i = 0;
    while (i < description.size() && std::isdigit(static_cast<unsigned char>(description[i]))) {
        points = points * 10 + (description[i] - '0');
        // Capped after each digit, so a long run of digits cannot overflow the int.
        if (points > 500)
            points = 500;
        ++i;
    }
    spec.pixelEm = WPointsToPixels(points > 0 ? points : 8);
    std::size_t start = 0;
    // The last piece may be empty; start then passes the size and the loop ends.
    while (start <= description.size()) {
        std::size_t end = description.find('.', start);
        if (end == std::string_view::npos)
            end = description.size();
        if (EqualsNoCase(description.substr(start, end - start), "bold"))
            spec.bold = true;
        start = end + 1;
    }
    return spec;
}

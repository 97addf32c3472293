#pragma once

#include <compare>
#include <string_view>

// A font as the program asks for it, resolved to what we draw with: a pixel em of the
// embedded dialog face, regular or bold.
struct WFontSpec {
    int pixelEm = 11;
    bool bold = false;
    auto operator<=>(const WFontSpec&) const = default;
};

// Windows at 96 DPI: MulDiv(points, 96, 72), so 8 pt gives 11 px and 14 pt gives 19 px.
int WPointsToPixels(int points);

// "8.MS Sans Serif", "10.MS Sans Serif.Bold": size, face, optional style words. Every
// face maps to the dialog face. A description without a size gives the 8-point font.
WFontSpec WParseFontDescription(std::string_view description);

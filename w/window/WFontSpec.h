#pragma once

#include <compare>
#include <string_view>

// A font as the program asks for it, resolved to what we draw with: a pixel em of the
// embedded dialog face, regular or bold.
struct WFontSpec {
    int pixelEm = 10;
    bool bold = false;
    auto operator<=>(const WFontSpec&) const = default;
};

// The em of the dialog face for a point size at 96 DPI. The face has Arial's widths,
// about a tenth wider than MS Sans Serif's at Windows' em (MulDiv(points, 96, 72)), so
// it is drawn at ten elevenths of that em: 8 pt gives 10 px, whose advances fit the
// templates' dialog units and whose cell is still 13 px high; 10, 12 and 14 pt give
// 12, 15 and 17 px.
int WPointsToPixels(int points);

// "8.MS Sans Serif", "10.MS Sans Serif.Bold": size, face, optional style words. Every
// face maps to the dialog face. A description without a size gives the 8-point font.
WFontSpec WParseFontDescription(std::string_view description);

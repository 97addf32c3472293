#pragma once

#include "w/window/WFontSpec.h"
#include "w/window/WRect.h"

class WFontEngine;

// Win32's MulDiv: a * b / c rounded to the nearest integer, halves away from zero.
int WMulDiv(int a, int b, int c);

// The dialog base units of a font: a horizontal unit is a quarter of its average
// character width, a vertical unit an eighth of its height.
struct WBaseUnits {
    int x = 6;
    int y = 13;
};
WBaseUnits WMeasureBaseUnits(WFontEngine& fonts, const WFontSpec& font);

// Moves r so that it lies inside area where it fits, top-left first where it does not.
WRect WKeepInside(const WRect& r, const WRect& area);

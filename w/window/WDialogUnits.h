#pragma once

#include "w/window/WBaseUnits.h"
#include "w/window/WFontSpec.h"
#include "w/window/WRect.h"

class WFontEngine;

// Win32's MulDiv: a * b / c rounded to the nearest integer, halves away from zero.
int WMulDiv(int a, int b, int c);

// The base units the engine knows for the font, else measured as Windows measures them.
WBaseUnits WMeasureBaseUnits(WFontEngine& fonts, const WFontSpec& font);

// Moves r so that it lies inside area where it fits, top-left first where it does not.
WRect WKeepInside(const WRect& r, const WRect& area);

#pragma once

#include "w/window/WColor.h"
#include "w/window/WRect.h"

class WCanvas;

// The edges and marks of the classic look, in the colours of WSysColor.
class WPainter {
  public:
    // A push button's two rings; filled with the face colour. Pressed turns them round.
    static void Button(WCanvas& canvas, const WRect& r, bool pressed);
    // The sunken edge of a text box or a check box; `inside` fills what it encloses.
    static void Sunken(WCanvas& canvas, const WRect& r, WColor inside);
    // One ring, shadow above and left, highlight below and right.
    static void StaticEdge(WCanvas& canvas, const WRect& r);
    static void Etched(WCanvas& canvas, const WRect& r);
    static void EtchedHLine(WCanvas& canvas, int x, int y, int w);
    static void EtchedVLine(WCanvas& canvas, int x, int y, int h);
    // Every other pixel of the rectangle's outline.
    static void FocusRect(WCanvas& canvas, const WRect& r);
    // A small filled triangle pointing up or down, centred on (cx, cy).
    static void Arrow(WCanvas& canvas, int cx, int cy, bool up, WColor color);
    // The tick of a 13 x 13 check box whose top-left corner is (x, y).
    static void CheckMark(WCanvas& canvas, int x, int y, WColor color);
};

/*
 * Draws the edges, lines and marks of the controls in the system colours or a given one, straight
 * into the canvas and without keeping any state. The boxes with depth are made of two bevels, one
 * on the rectangle and one a pixel further in, and the order of the colours decides whether they
 * look raised, sunken or etched.
 */
#include "w/window/WPainter.h"

#include "w/window/WCanvas.h"

namespace {
WRect Inset(const WRect& r, int by) {
    // Both sides move in, so the size shrinks by twice the inset: a width of 10 inset by 2 becomes
    // 6.
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}
}  // namespace

void WPainter::Button(WCanvas& canvas, const WRect& r, bool pressed) {
    // The two bevels take the outer two pixels on each side, so the face fills only what lies
    // within them.
    canvas.Fill(Inset(r, 2), WSysColor::Face);
    if (pressed) {
        canvas.Bevel(r, WSysColor::DarkShadow, WSysColor::Highlight);
        canvas.Bevel(Inset(r, 1), WSysColor::Shadow, WSysColor::Light);
        return;
    }
    canvas.Bevel(r, WSysColor::Highlight, WSysColor::DarkShadow);
    canvas.Bevel(Inset(r, 1), WSysColor::Light, WSysColor::Shadow);
}

void WPainter::Sunken(WCanvas& canvas, const WRect& r, WColor inside) {
    canvas.Fill(Inset(r, 2), inside);
    canvas.Bevel(r, WSysColor::Shadow, WSysColor::Highlight);
    canvas.Bevel(Inset(r, 1), WSysColor::DarkShadow, WSysColor::Light);
}

void WPainter::StaticEdge(WCanvas& canvas, const WRect& r) {
    canvas.Bevel(r, WSysColor::Shadow, WSysColor::Highlight);
}

void WPainter::Etched(WCanvas& canvas, const WRect& r) {
    canvas.Bevel(r, WSysColor::Shadow, WSysColor::Highlight);
    // The inner bevel has the outer one's colours the other way round, which gives a groove
    // instead of a step.
    canvas.Bevel(Inset(r, 1), WSysColor::Highlight, WSysColor::Shadow);
}

void WPainter::EtchedHLine(WCanvas& canvas, int x, int y, int w) {
    canvas.HLine(x, y, w, WSysColor::Shadow);
    canvas.HLine(x, y + 1, w, WSysColor::Highlight);
}

void WPainter::EtchedVLine(WCanvas& canvas, int x, int y, int h) {
    canvas.VLine(x, y, h, WSysColor::Shadow);
    canvas.VLine(x + 1, y, h, WSysColor::Highlight);
}

void WPainter::FocusRect(WCanvas& canvas, const WRect& r) {
    if (r.IsEmpty())
        return;
    for (int x = r.x; x < r.Right(); ++x) {
        // Counting from the rectangle's own edge ties the dots to it wherever it lies: a width of
        // 5 has them at offsets 0, 2 and 4.
        if ((x - r.x) % 2 == 0) {
            canvas.Point(x, r.y, WSysColor::Text);
            canvas.Point(x, r.Bottom() - 1, WSysColor::Text);
        }
    }
    for (int y = r.y; y < r.Bottom(); ++y) {
        if ((y - r.y) % 2 == 0) {
            canvas.Point(r.x, y, WSysColor::Text);
            canvas.Point(r.Right() - 1, y, WSysColor::Text);
        }
    }
}

void WPainter::Arrow(WCanvas& canvas, int cx, int cy, bool up, WColor color) {
    // Seven, five, three and one pixel wide rows: the classic scroll arrow.
    for (int row = 0; row < 4; ++row) {
        const int half = 3 - row;
        // Row 0 is the widest. Pointing up, the rows run from cy + 1 to the tip at cy - 2;
        // pointing down, from cy - 2 to the tip at cy + 1, so both cover the same four rows.
        const int y = up ? cy + 1 - row : cy - 2 + row;
        canvas.HLine(cx - half, y, 2 * half + 1, color);
    }
}

void WPainter::CheckMark(WCanvas& canvas, int x, int y, WColor color) {
    // The top of each column's stroke, three pixels high: the mark falls for three columns, then
    // rises for four, and covers offsets 3 to 9 both ways.
    static constexpr int kTop[7] = {5, 6, 7, 6, 5, 4, 3};
    for (int col = 0; col < 7; ++col)
        canvas.VLine(x + 3 + col, y + kTop[col], 3, color);
}

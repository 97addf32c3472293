/*
 * Provides the pixel geometry for layout and hit tests, with right and bottom edges exclusive.
 */
#pragma once

struct WPoint {
    int x = 0;
    int y = 0;
};

// A rectangle in pixels: left, top, width and height.
struct WRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    // With x = 2 and w = 3 the columns 2, 3 and 4 are inside; Right() is 5.
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    WRect Offset(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    WRect Intersect(const WRect& o) const;
    WRect Union(const WRect& o) const;
    bool operator==(const WRect&) const = default;
};

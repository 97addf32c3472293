#pragma once

#include <cstddef>
#include <vector>

#include "w/window/WRect.h"

// What of a window must be repainted and shown again: a few rectangles rather than one
// around them all, so that a figure leaving one corner for the other repaints and shows
// two small rectangles, not the screen between them. Rectangles that overlap, or that
// one rectangle covers with little waste, become one; past kMaxRects the two whose union
// wastes least are joined.
class WDirtyRegion {
  public:
    static constexpr std::size_t kMaxRects = 8;

    void Add(const WRect& rect);
    bool IsEmpty() const { return rects_.empty(); }
    const std::vector<WRect>& Rects() const { return rects_; }
    // The rectangles, leaving the region empty.
    std::vector<WRect> Take();

  private:
    // Joins `rect` with every rectangle it should join, then keeps it.
    void Merge(WRect rect);

    std::vector<WRect> rects_;
};

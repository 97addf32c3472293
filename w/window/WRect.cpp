/*
 * Combines rectangles through their exclusive right and bottom edges.
 */
#include "w/window/WRect.h"

#include <algorithm>

WRect WRect::Intersect(const WRect& o) const {
    const int left = std::max(x, o.x);
    const int top = std::max(y, o.y);
    const int right = std::min(Right(), o.Right());
    const int bottom = std::min(Bottom(), o.Bottom());
    // Touching edges share no pixel: spans 0..10 and 10..15 give left 10, right 10, hence empty.
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

WRect WRect::Union(const WRect& o) const {
    // An empty rectangle's position must not stretch the result.
    if (IsEmpty())
        return o;
    if (o.IsEmpty())
        return *this;
    const int left = std::min(x, o.x);
    const int top = std::min(y, o.y);
    return {left, top, std::max(Right(), o.Right()) - left, std::max(Bottom(), o.Bottom()) - top};
}

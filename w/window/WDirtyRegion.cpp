#include "w/window/WDirtyRegion.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {
std::int64_t Area(const WRect& r) {
    return r.IsEmpty() ? 0 : static_cast<std::int64_t>(r.w) * r.h;
}

// What painting the union costs beyond painting both.
std::int64_t Waste(const WRect& a, const WRect& b) {
    return Area(a.Union(b)) - Area(a) - Area(b) + Area(a.Intersect(b));
}

// Overlapping rectangles, or ones whose union is barely bigger than the two, are
// cheaper painted as one.
bool ShouldJoin(const WRect& a, const WRect& b) {
    return !a.Intersect(b).IsEmpty() || Waste(a, b) <= (Area(a) + Area(b)) / 4;
}
}  // namespace

void WDirtyRegion::Add(const WRect& rect) {
    if (rect.IsEmpty())
        return;
    Merge(rect);
    while (rects_.size() > kMaxRects) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < rects_.size(); ++a) {
            for (std::size_t b = a + 1; b < rects_.size(); ++b) {
                if (const std::int64_t waste = Waste(rects_[a], rects_[b]); waste < best) {
                    best = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        const WRect joined = rects_[bestA].Union(rects_[bestB]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestA));
        Merge(joined);
    }
}

void WDirtyRegion::Merge(WRect rect) {
    // A union can reach rectangles that neither part reached: join until nothing joins.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (ShouldJoin(*it, rect)) {
                rect = rect.Union(*it);
                rects_.erase(it);
                joined = true;
                break;
            }
        }
    }
    rects_.push_back(rect);
}

std::vector<WRect> WDirtyRegion::Take() {
    return std::exchange(rects_, {});
}

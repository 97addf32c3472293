/*
 * Parses the images of the directory one after another, remembers the best match and makes a
 * bitmap only of that one.
 */
#include "w/media/WIconImage.h"

#include <cstdlib>

#include "w/media/WDib.h"
#include "w/media/WIconDirectory.h"

bool ParseIconImage(std::span<const std::uint8_t> data, int size, WIconImage& icon) {
    std::vector<WIconDirectoryEntry> entries;
    if (!ParseIconDirectory(data, 1, entries))
        return false;
    WDib best;
    int bestDistance = 0;
    for (const auto& entry : entries) {
        WDib dib;
        if (!dib.Parse(entry.image, WDib::Layout::WithMask))
            continue;  // e.g. a PNG image
        const int distance = std::abs(dib.GetWidth() - size) + std::abs(dib.GetHeight() - size);
        // Width 0 means nothing is chosen yet. For size 32, a 16x16 and a 48x48 image are both at
        // distance 32, so the deeper wins; at equal depth the earlier one stays.
        if (best.GetWidth() == 0 || distance < bestDistance ||
            (distance == bestDistance && dib.GetBitCount() > best.GetBitCount())) {
            best = dib;
            bestDistance = distance;
        }
    }
    if (best.GetWidth() == 0)
        return false;
    WIconImage decoded;
    decoded.width = best.GetWidth();
    decoded.height = best.GetHeight();
    decoded.bitCount = best.GetBitCount();
    decoded.colorCount = best.GetColorCount();
    decoded.bitmap = best.ToBitmap();
    // Assigned only here, so a failed call leaves the caller's icon untouched.
    icon = std::move(decoded);
    return true;
}

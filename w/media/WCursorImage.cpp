/*
 * Turns the first directory entry into two byte-per-pixel masks. WDib does the decoding and hides
 * row order and bit packing, so the loop here can count rows from the top.
 */
#include "w/media/WCursorImage.h"

#include "w/media/WDib.h"
#include "w/media/WIconDirectory.h"

bool ParseCursorImage(std::span<const std::uint8_t> data, WCursorImage& cursor) {
    std::vector<WIconDirectoryEntry> entries;
    if (!ParseIconDirectory(data, 2, entries))
        return false;
    const WIconDirectoryEntry& entry = entries.front();
    WDib dib;
    if (!dib.Parse(entry.image, WDib::Layout::WithMask) || dib.GetBitCount() != 1)
        return false;
    // Filled apart and moved out at the end, so a failed parse leaves the caller's cursor as it
    // was.
    WCursorImage parsed;
    parsed.width = dib.GetWidth();
    parsed.height = dib.GetHeight();
    parsed.hotX = entry.hotX;
    parsed.hotY = entry.hotY;
    // WDib has already halved the stored height, so this counts the picture's pixels without the
    // mask rows.
    const auto count =
        static_cast<std::size_t>(parsed.width) * static_cast<std::size_t>(parsed.height);
    parsed.andMask.resize(count);
    parsed.xorMask.resize(count);
    for (int y = 0; y < parsed.height; ++y) {
        for (int x = 0; x < parsed.width; ++x) {
            const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(parsed.width) +
                           static_cast<std::size_t>(x);
            parsed.andMask[i] = dib.IsMasked(x, y) ? 1 : 0;
            // The palette says which index is white; it is almost always index 1.
            parsed.xorMask[i] = (dib.GetColor(x, y) & 0x00FFFFFF) != 0 ? 1 : 0;
        }
    }
    cursor = std::move(parsed);
    return true;
}

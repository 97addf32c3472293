/*
 * Walks the directory entry by entry and turns each into a view of its image inside `data`.
 * Nothing is copied, so the entries are valid only as long as those bytes are. Failure leaves the
 * list empty, even when earlier entries were good.
 */
#include "w/media/WIconDirectory.h"

#include "w/media/WByteReader.h"

bool ParseIconDirectory(std::span<const std::uint8_t> data, int type,
                        std::vector<WIconDirectoryEntry>& entries) {
    entries.clear();
    WByteReader r(data);
    if (r.Word() != 0 || r.Word() != type)
        return false;
    const std::uint16_t count = r.Word();
    if (!r.Ok() || count == 0)
        return false;
    for (std::uint16_t i = 0; i < count; ++i) {
        WIconDirectoryEntry entry;
        const std::uint8_t width = r.Byte();
        const std::uint8_t height = r.Byte();
        entry.width = width == 0 ? 256 : width;
        entry.height = height == 0 ? 256 : height;
        r.Skip(2);  // colour count and a reserved byte
        entry.hotX = r.Word();
        entry.hotY = r.Word();
        const std::uint32_t size = r.Dword();
        const std::uint32_t offset = r.Dword();
        // Both fields are 32-bit, so offset + size could wrap round; the first test keeps the
        // subtraction from going below zero.
        if (!r.Ok() || offset > data.size() || size > data.size() - offset) {
            entries.clear();
            return false;
        }
        entry.image = data.subspan(offset, size);
        entries.push_back(entry);
    }
    return true;
}

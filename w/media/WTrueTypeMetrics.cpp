/*
 * Finds the two tables through the font's table directory and reads three fields at fixed places
 * in them; WScaledUp then turns such font units into pixels.
 */
#include "w/media/WTrueTypeMetrics.h"

namespace {
// Font files store numbers with the high byte first, whatever the machine: bytes 0x08 0x00 give
// 2048.
std::uint32_t Read(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// The offset of table `tag`, or 0 when the font has none within `size`.
std::size_t FindTable(const unsigned char* data, std::size_t size, const char* tag,
                      std::size_t minLength) {
    if (size < 12)
        return 0;
    const std::uint32_t count = Read(data + 4, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
        if (entry + 16 > size)
            return 0;
        const unsigned char* e = data + entry;
        if (e[0] != tag[0] || e[1] != tag[1] || e[2] != tag[2] || e[3] != tag[3])
            continue;
        const std::size_t offset = Read(e + 8, 4);
        const std::size_t length = Read(e + 12, 4);
        // Checks only the part that will be read, so a table cut off after `minLength` bytes is
        // still accepted.
        if (length < minLength || offset + minLength > size)
            return 0;
        return offset;
    }
    return 0;
}
}  // namespace

bool WReadTrueTypeMetrics(const unsigned char* data, std::size_t size, WTrueTypeMetrics& metrics) {
    // The minimum lengths reach just past the last field read: 18 + 2 bytes in head, 76 + 2 in
    // OS/2.
    const std::size_t head = FindTable(data, size, "head", 20);
    const std::size_t os2 = FindTable(data, size, "OS/2", 78);
    if (!head || !os2)
        return false;
    metrics.unitsPerEm = static_cast<int>(Read(data + head + 18, 2));
    metrics.winAscent = static_cast<int>(Read(data + os2 + 74, 2));
    metrics.winDescent = static_cast<int>(Read(data + os2 + 76, 2));
    return metrics.unitsPerEm > 0;
}

int WScaledUp(int units, int pixelEm, int unitsPerEm) {
    if (unitsPerEm <= 0)
        return 0;
    // Adding the divisor less one rounds up: 1854 units at 16 pixels and 2048 per em are 14.48,
    // giving 15.
    const long long product = static_cast<long long>(units) * pixelEm;
    return static_cast<int>((product + unitsPerEm - 1) / unitsPerEm);
}

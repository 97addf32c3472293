/*
 * Builds bitmaps, icons and cursors in memory as test input for the image parsers. TestDib turns
 * functions of the pixel position into a packed bitmap: header, palette, colour rows and, if there
 * is a mask, mask rows. BuildIconFile then puts such bitmaps behind a directory that records their
 * sizes and offsets.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/w/media/TestBytes.h"

// A packed DIB made from a function of the pixel position: a palette index up to 8 bits,
// 0xAARRGGBB (alpha only at 32 bits) above. With a mask, the height is stored doubled and
// a 1-bit AND mask follows, as in icons and cursors; mask(x, y) gives its bits.
struct TestDib {
    int width = 0, height = 0, bitCount = 0;
    bool topDown = false;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    std::function<std::uint32_t(int, int)> value;
    std::function<bool(int, int)> mask;  // null: no mask

    std::vector<std::uint8_t> Build() const {
        TestBytes b;
        const int storedHeight = mask ? height * 2 : height;
        b.Dword(40).Dword(static_cast<std::uint32_t>(width));
        // A negative height, stored as two's complement, marks rows that run from top to bottom.
        b.Dword(static_cast<std::uint32_t>(topDown ? -storedHeight : storedHeight));
        b.Word(1).Word(static_cast<std::uint32_t>(bitCount)).Dword(0);
        b.Dword(0).Dword(0).Dword(0).Dword(static_cast<std::uint32_t>(palette.size())).Dword(0);
        for (auto c : palette)
            b.Dword(c);
        for (int row = 0; row < height; ++row) {
            // Rows are normally stored from the bottom up, so with a height of 32 the first one
            // written is y = 31.
            const int y = topDown ? row : height - 1 - row;
            AppendRow(b, y);
        }
        for (int row = 0; mask && row < height; ++row) {
            const int y = height - 1 - row;
            std::uint32_t acc = 0;
            int n = 0;
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel ends up in the highest bit of its byte.
                acc = acc << 1 | (mask(x, y) ? 1u : 0u);
                if (++n == 8) {
                    b.Byte(acc);
                    acc = 0;
                    n = 0;
                }
            }
            // Moves the bits of an unfinished byte to its top: a width of 10 leaves 2 bits,
            // shifted by 6.
            if (n)
                b.Byte(acc << (8 - n));
            // Padding the whole buffer also pads the row, because everything before it is a
            // multiple of 4 bytes long.
            b.PadTo4();
        }
        return b.bytes;
    }

  private:
    void AppendRow(TestBytes& b, int y) const {
        const std::size_t start = b.bytes.size();
        std::uint32_t acc = 0;
        int bits = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, y);
            if (bitCount >= 24) {
                // Lowest byte first gives blue, green, red.
                b.Byte(v).Byte(v >> 8).Byte(v >> 16);
                if (bitCount == 32)
                    b.Byte(v >> 24);
                continue;
            }
            // The value is not masked, so it must fit into bitCount bits or it would change the
            // pixels to its left.
            acc = acc << bitCount | v;
            bits += bitCount;
            if (bits == 8) {
                b.Byte(acc);
                acc = 0;
                bits = 0;
            }
        }
        if (bits)
            b.Byte(acc << (8 - bits));
        while ((b.bytes.size() - start) % 4)
            b.Byte(0);
    }
};

// A .ico (type 1) or .cur (type 2) file around the given images.
struct TestIconImage {
    int width, height, hotX, hotY;
    std::vector<std::uint8_t> dib;
};

inline std::vector<std::uint8_t> BuildIconFile(int type, const std::vector<TestIconImage>& images) {
    TestBytes b;
    b.Word(0)
        .Word(static_cast<std::uint32_t>(type))
        .Word(static_cast<std::uint32_t>(images.size()));
    // The first image follows the 6-byte header and 16 bytes per entry, so with two images it
    // starts at 38.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const auto& image : images) {
        // Just the low 8 bits are kept, so a size of 256 is stored as 0, as the format has it.
        b.Byte(static_cast<std::uint32_t>(image.width))
            .Byte(static_cast<std::uint32_t>(image.height));
        b.Byte(0).Byte(0).Word(static_cast<std::uint32_t>(image.hotX));
        b.Word(static_cast<std::uint32_t>(image.hotY));
        b.Dword(static_cast<std::uint32_t>(image.dib.size())).Dword(offset);
        offset += static_cast<std::uint32_t>(image.dib.size());
    }
    // Must keep the order of the loop above, which worked out the offsets.
    for (const auto& image : images)
        b.Append(image.dib);
    return b.bytes;
}

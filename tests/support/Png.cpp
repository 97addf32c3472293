/*
 * Turns an array of 32-bit pixels into a truecolour PNG file. The whole file is built in memory
 * first: the rows are packed with zlib, wrapped in chunks and then written in one go, so a bad
 * size or a failed compression returns before the path is touched.
 */
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/HeadlessSystem.h"

namespace {
// Big-endian, as PNG stores its integers: 0x01020304 becomes the bytes 01 02 03 04.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(std::vector<unsigned char>& out, const char* type,
           const std::vector<unsigned char>& data) {
    // The length counts the data alone, while the checksum covers type and data, so `start` is
    // taken after the length.
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::uint32_t* argb) {
    if (width <= 0 || height <= 0)
        return false;
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        // Filter type 0 opens each row. An image of 2 by 1 pixels gives 1 + 2 * 3 = 7 raw bytes.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p =
                argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
            raw.push_back(static_cast<unsigned char>(p >> 16));
            raw.push_back(static_cast<unsigned char>(p >> 8));
            raw.push_back(static_cast<unsigned char>(p));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    // packedSize goes in as the room available and comes out as the bytes used, hence the resize
    // below.
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) !=
        Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    // Eight bits a channel, RGB without alpha: this must agree with the three bytes a pixel pushed
    // above.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose stands first so that the file is closed after a short write too.
    return std::fclose(file) == 0 && ok;
}

/*
 * Turns the bytes of a RIFF WAVE file into 16-bit samples. ParseWave checks the outer header, then
 * walks the chunks in file order, lets ReadFormat take the format and returns at the first data
 * chunk. It fills a local result, so the caller's wave stays untouched on failure.
 */
#include "w/media/WWave.h"

#include <string_view>

#include "w/media/WByteReader.h"

namespace {

constexpr std::uint16_t kPcm = 1;

// Checks no bounds: the caller makes sure that four bytes exist at `at`.
std::string_view ChunkId(std::span<const std::uint8_t> data, std::size_t at) {
    return {reinterpret_cast<const char*>(data.data() + at), 4};
}

bool ReadFormat(WByteReader& r, std::uint32_t size, WWave& wave) {
    if (size < 16)
        return false;
    const std::uint16_t format = r.Word();
    const std::uint16_t channels = r.Word();
    const std::uint32_t rate = r.Dword();
    const std::uint32_t byteRate = r.Dword();
    const std::uint16_t blockAlign = r.Word();
    const std::uint16_t bits = r.Word();
    // The two derived fields must agree with the rest: 22050 Hz stereo needs blockAlign 4 and
    // byteRate 88200. The limit on rate keeps that product well within 32 bits.
    if (!r.Ok() || format != kPcm || bits != 16 || (channels != 1 && channels != 2) || rate == 0 ||
        rate > 384000 || blockAlign != channels * 2 || byteRate != rate * blockAlign) {
        return false;
    }
    wave.rate = static_cast<int>(rate);
    wave.bits = bits;
    wave.channels = channels;
    return true;
}

}  // namespace

bool ParseWave(std::span<const std::uint8_t> data, WWave& wave) {
    WByteReader r(data);
    if (data.size() < 12 || ChunkId(data, 0) != "RIFF" || ChunkId(data, 8) != "WAVE")
        return false;
    r.Skip(4);
    const std::uint32_t riffSize = r.Dword();
    if (riffSize < 4 || riffSize > data.size() - 8)
        return false;
    r.Skip(4);
    // The RIFF size counts from byte 8, "WAVE" included: a size of 36 ends at byte 44.
    const std::size_t end = 8 + static_cast<std::size_t>(riffSize);
    WWave parsed;
    bool haveFormat = false;
    while (r.Position() + 8 <= end) {
        const std::size_t at = r.Position();
        r.Skip(4);
        const std::uint32_t size = r.Dword();
        // Compared by subtraction, so that a huge size cannot wrap round.
        if (size > end - r.Position())
            return false;
        const std::size_t body = r.Position();
        if (ChunkId(data, at) == "fmt ") {
            if (haveFormat || !ReadFormat(r, size, parsed))
                return false;
            haveFormat = true;
        } else if (ChunkId(data, at) == "data") {
            // The format must come first: with channels still 0 the remainder would divide by
            // zero. A size that ends inside a frame is refused.
            if (!haveFormat || size % static_cast<std::uint32_t>(parsed.channels * 2) != 0) {
                return false;
            }
            parsed.samples.resize(size / 2);
            for (auto& sample : parsed.samples)
                sample = r.Short();
            if (!r.Ok())
                return false;
            wave = std::move(parsed);
            return true;
        }
        // Measured from the body's start, so format bytes beyond the 16 that were read are passed
        // over too.
        r.Seek(body + size + (size & 1));  // chunks are padded to an even length
        if (!r.Ok())
            return false;
    }
    return false;
}

/*
 * Composes WAVE files byte by byte and checks that ParseWave accepts 16-bit PCM in mono and stereo
 * and refuses everything else tried here. FormatBody and Samples make chunk bodies, and Riff wraps
 * them in chunk headers and the outer RIFF header. The rejection cases start from a valid
 * description and change a part of it, so the defaults in Format must stay valid.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/w/media/TestBytes.h"
#include "w/media/WWave.h"

namespace {

// Two fields depend on the others: blockAlign is channels * bits / 8, here 2, and byteRate is rate
// * blockAlign, here 44100. A test that changes channels, rate or bits has to set them as well to
// stay consistent.
struct Format {
    std::uint32_t tag = 1, channels = 1, rate = 22050, bits = 16;
    std::uint32_t blockAlign = 2, byteRate = 44100;
};

struct Chunk {
    std::string id;
    std::vector<std::uint8_t> body;
};

// Writes the 16-byte PCM format body. In the file the byte rate comes before the block align, the
// reverse of their order in Format, which matters when a Format is given as a plain list.
std::vector<std::uint8_t> FormatBody(const Format& f) {
    return TestBytes()
        .Word(f.tag)
        .Word(f.channels)
        .Dword(f.rate)
        .Dword(f.byteRate)
        .Word(f.blockAlign)
        .Word(f.bits)
        .bytes;
}

std::vector<std::uint8_t> Samples(std::initializer_list<std::int16_t> samples) {
    TestBytes b;
    for (auto s : samples)
        b.Word(static_cast<std::uint16_t>(s));
    return b.bytes;
}

// A chunk's size field leaves out the padding byte, but the RIFF size includes it. The three-byte
// LIST chunk below says 3 and takes 8 + 3 + 1 = 12 bytes; with "WAVE", format and data the RIFF
// size is 4 + 24 + 12 + 16 = 56.
std::vector<std::uint8_t> Riff(const std::vector<Chunk>& chunks) {
    TestBytes body;
    body.Text("WAVE");
    for (const auto& c : chunks) {
        body.Text(c.id).Dword(static_cast<std::uint32_t>(c.body.size())).Append(c.body);
        if (c.body.size() % 2)
            body.Byte(0);
    }
    return TestBytes()
        .Text("RIFF")
        .Dword(static_cast<std::uint32_t>(body.bytes.size()))
        .Append(body.bytes)
        .bytes;
}

TEST(WaveTest, ReadsMonoAndStereoPcmSkippingOtherChunks) {
    const auto mono = Riff({{"fmt ", FormatBody({})},
                            {"LIST", {1, 2, 3}},  // odd length: padded
                            {"data", Samples({1, -2, 32767, -32768})}});
    WWave wave;
    ASSERT_TRUE(ParseWave(mono, wave));
    EXPECT_EQ(wave.rate, 22050);
    EXPECT_EQ(wave.bits, 16);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.samples, (std::vector<std::int16_t>{1, -2, 32767, -32768}));

    Format stereo;
    stereo.channels = 2;
    stereo.rate = 15000;
    stereo.blockAlign = 4;
    stereo.byteRate = 60000;
    ASSERT_TRUE(
        ParseWave(Riff({{"fmt ", FormatBody(stereo)}, {"data", Samples({5, 6, 7, 8})}}), wave));
    EXPECT_EQ(wave.rate, 15000);
    EXPECT_EQ(wave.channels, 2);
    // Counts single samples, not stereo frames. The value 4 also shows that the second parse
    // replaced the four mono samples, since appending would give 8.
    EXPECT_EQ(wave.samples.size(), 4u);
}

TEST(WaveTest, RejectsOtherFormatsAndMalformedFiles) {
    // Cases for bits, channels and rate also adjust the derived fields, so that a mismatch there
    // cannot be the reason for the refusal.
    auto format = [](auto change) {
        Format f;
        change(f);
        return Riff({{"fmt ", FormatBody(f)}, {"data", Samples({1, 2})}});
    };
    // The true RIFF size here is 4 + 24 + 10 = 38 in a file of 46 bytes. Adding 2 claims 40 + 8 =
    // 48, and the low byte does not overflow.
    auto riffSizePlus = [](std::uint32_t extra) {
        auto bytes = Riff({{"fmt ", FormatBody({})}, {"data", Samples({1})}});
        bytes[4] = static_cast<std::uint8_t>(bytes[4] + extra);
        return bytes;
    };
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"8 bits", format([](Format& f) {
             f.bits = 8;
             f.blockAlign = 1;
             f.byteRate = 22050;
         })},
        {"float", format([](Format& f) { f.tag = 3; })},
        {"extensible", format([](Format& f) { f.tag = 0xFFFE; })},
        {"three channels", format([](Format& f) {
             f.channels = 3;
             f.blockAlign = 6;
             f.byteRate = 132300;
         })},
        {"block align off", format([](Format& f) { f.blockAlign = 4; })},
        {"byte rate off", format([](Format& f) { f.byteRate = 1; })},
        {"rate zero", format([](Format& f) {
             f.rate = 0;
             f.byteRate = 0;
         })},
        {"data before fmt", Riff({{"data", Samples({1})}, {"fmt ", FormatBody({})}})},
        {"no data", Riff({{"fmt ", FormatBody({})}})},
        {"short fmt", Riff({{"fmt ", {1, 0, 1, 0}}, {"data", Samples({1})}})},
        {"half a stereo frame",
         Riff({{"fmt ", FormatBody({1, 2, 22050, 16, 4, 88200})}, {"data", Samples({1})}})},
        {"RIFF size beyond the file", riffSizePlus(2)},
        {"not RIFF", TestBytes().Text("RIFX").Dword(4).Text("WAVE").bytes},
        {"not WAVE", TestBytes().Text("RIFF").Dword(4).Text("AVI ").bytes},
    };
    WWave wave;
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(ParseWave(bytes, wave)) << what;

    const auto good = Riff({{"fmt ", FormatBody({})}, {"data", Samples({1, 2, 3})}});
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ParseWave(std::span(good).first(size), wave)) << "cut to " << size;
    }
}

}  // namespace

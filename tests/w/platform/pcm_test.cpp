/*
 * Checks WSdlConvertToDevice, which turns a WSound into the device's PCM. The parameterised test
 * feeds it mono sounds at three rates and checks the frame count and that both channels match; the
 * last test gives it a sound without samples.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "w/media/WAudio.h"
#include "w/platform/sdl/WSdlPcm.h"

namespace {

struct PcmCase {
    int rate;
    std::size_t samples;
};

void PrintTo(const PcmCase& c, std::ostream* os) {
    *os << c.samples << " samples at " << c.rate << " Hz";
}

class PcmTest : public testing::TestWithParam<PcmCase> {};

// A sound is converted once into the device's 44.1 kHz stereo, in a buffer of its
// exact size: four times a 22.05 kHz mono sound's bytes, not the converter's sixteen.
TEST_P(PcmTest, AConvertedSoundTakesExactlyItsSize) {
    WSound sound;
    sound.rate = GetParam().rate;
    sound.channels = 1;
    sound.samples.resize(GetParam().samples);
    // Steps of 100 from -9999 to 9901 never hit 0, so the middle frame can be told from silence.
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = static_cast<std::int16_t>((i % 200) * 100 - 9999);
    const WSdlPcm pcm = WSdlConvertToDevice(sound);
    // 16935 samples at 15000 Hz come to 49788.9 frames, so 49789 whole frames pass the half-frame
    // tolerance.
    const double frames = static_cast<double>(sound.samples.size()) * kWSdlPcmRate / sound.rate;
    const std::size_t frameBytes = kWSdlPcmChannels * sizeof(std::int16_t);
    ASSERT_EQ(pcm.size % frameBytes, 0u);
    EXPECT_NEAR(static_cast<double>(pcm.size / frameBytes), frames, 0.5) << "the whole sound";
    // Both channels carry the sound.
    std::int16_t left = 0;
    std::int16_t right = 0;
    // Dividing and multiplying by the frame size rounds the middle down to the start of a frame:
    // with 4-byte frames, 199156 bytes give 99578, then 99576. Unrounded, the two reads could
    // straddle neighbouring frames.
    std::memcpy(&left, pcm.bytes.get() + pcm.size / 2 / frameBytes * frameBytes, 2);
    std::memcpy(&right, pcm.bytes.get() + pcm.size / 2 / frameBytes * frameBytes + 2, 2);
    EXPECT_EQ(left, right);
    EXPECT_NE(left, 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, PcmTest,
                         testing::Values(PcmCase{22050, 9920}, PcmCase{15000, 16935},
                                         PcmCase{44100, 1000}),
                         [](const testing::TestParamInfo<PcmCase>& param) {
                             return std::to_string(param.param.rate) + "Hz";
                         });

TEST(PcmEmptyTest, NothingToConvertGivesAnEmptyBuffer) {
    WSound sound;
    const WSdlPcm pcm = WSdlConvertToDevice(sound);
    EXPECT_EQ(pcm.size, 0u);
    EXPECT_EQ(pcm.bytes, nullptr);
}

}  // namespace

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A sound as a WAVE resource holds it. Samples are interleaved when there are two
// channels.
struct WWave {
    int rate = 0;
    int bits = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// Decodes a RIFF WAVE file: 16-bit PCM, mono or stereo. Chunks other than "fmt " and
// "data" are skipped. False for any other format and for anything malformed or cut short.
bool ParseWave(std::span<const std::uint8_t> data, WWave& wave);

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct WSound;

// The one format the sound device is opened in: desktop sound servers run at 44.1 kHz
// stereo, so they need not convert.
constexpr int kWSdlPcmRate = 44100;
constexpr int kWSdlPcmChannels = 2;

// A sound converted to the device's format, 16-bit interleaved, in a buffer of exactly
// its size.
struct WSdlPcm {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
};

// Empty when the sound cannot be converted.
WSdlPcm WSdlConvertToDevice(const WSound& sound);

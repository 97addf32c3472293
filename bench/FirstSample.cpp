#include "bench/FirstSample.h"

FirstSample::FirstSample() : pipe_([this](std::span<const std::uint8_t> bytes) { Read(bytes); }) {}

// The driver writes one device buffer (2048 frames of a 22.05 kHz sound, 4096 of bare
// SDL's 44.1 kHz tone) at a time and waits its length, 93 ms, after each; a buffer is
// bigger than the stream's own, so it reaches the pipe as it is written. A sample was
// handed on when its buffer arrived.
void FirstSample::Read(std::span<const std::uint8_t> bytes) {
    const std::int64_t now = FirstHeard::NowNs();
    if (!first_.Armed())
        return;
    for (const std::uint8_t byte : bytes) {
        if (byte != 0) {
            first_.Heard(now);
            return;
        }
    }
}

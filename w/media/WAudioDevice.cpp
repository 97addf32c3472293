#include "w/media/WAudioDevice.h"

#include <algorithm>

#include "w/media/WAudio.h"

// The device has stopped the opener already: its thread calls into the device's parts.
WAudioDevice::~WAudioDevice() = default;

void WAudioDevice::Start(const std::shared_ptr<const WSound>& sound) {
    const std::uint64_t now = NowMs();
    if (Queue(sound) && opener_)
        opener_->Use(now + sound->LengthMs());
}

std::optional<std::uint64_t> WAudioDevice::CloseWhenIdle() {
    if (!opener_)
        return std::nullopt;
    const std::uint64_t now = NowMs();
    const bool playing = IsPlaying();
    std::optional<std::uint64_t> again = opener_->CloseWhenHeard(now, playing);
    // An output that has fallen behind its sound (a sound server waking its sink) hands
    // on the rest at the pace it plays it: asking before that could have played would
    // only wake the loop for nothing, dozens of times a second.
    if (again && playing)
        again = std::max(*again, now + UnhandedMs());
    return again;
}

bool WAudioDevice::EndWithin(std::chrono::milliseconds limit) {
    return StopOpenerWithin(limit);
}

bool WAudioDevice::StopOpenerWithin(std::chrono::milliseconds limit) {
    if (opener_ && !opener_->StopWithin(limit))
        return false;
    opener_.reset();
    return true;
}

#include "w/media/WAudioDevice.h"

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
    return opener_->CloseWhenHeard(NowMs(), IsPlaying());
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

#include "w/media/WAudioDevice.h"

#include "w/media/WAudio.h"

// The device has stopped the power already: its thread calls into the device's parts.
WAudioDevice::~WAudioDevice() = default;

void WAudioDevice::Start(const std::shared_ptr<const WSound>& sound) {
    const std::uint64_t now = NowMs();
    if (Queue(sound) && power_)
        power_->Use(now + sound->LengthMs());
}

std::optional<std::uint64_t> WAudioDevice::CloseWhenIdle() {
    if (!power_)
        return std::nullopt;
    return power_->CloseWhenIdle(NowMs(), IsPlaying());
}

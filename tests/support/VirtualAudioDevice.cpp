#include "tests/support/VirtualAudioDevice.h"

#include "w/media/WAudio.h"

void VirtualAudioDevice::Start(const std::shared_ptr<const WSound>& sound) {
    playing_ = sound;
    endMs_ = clock_.NowMs() + sound->LengthMs();
    starts_.push_back({sound.get(), clock_.NowMs()});
}

void VirtualAudioDevice::WaitUntilDone() {
    if (IsPlaying())
        events_.Sleep(endMs_ - clock_.NowMs());
    playing_.reset();
}

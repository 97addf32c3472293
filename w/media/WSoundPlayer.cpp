#include "w/media/WSoundPlayer.h"

bool WSoundPlayer::Play(const std::shared_ptr<const WSound>& sound, WSoundMode mode) {
    if (!device_ || !sound || sound->samples.empty())
        return false;
    if (mode == WSoundMode::AsyncNoStop && device_->IsPlaying())
        return false;
    device_->Start(sound);
    if (mode == WSoundMode::Sync)
        device_->WaitUntilDone();
    return true;
}

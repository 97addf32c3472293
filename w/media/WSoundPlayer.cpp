/*
 * Hands sounds to the one audio device, as the sound mode asks. PlayWave decodes a wave on first
 * use, keeps the result by the data's address and goes on through Play.
 */
#include "w/media/WSoundPlayer.h"

#include "w/media/WWave.h"

bool WSoundPlayer::Play(const std::shared_ptr<const WSound>& sound, WSoundMode mode) {
    if (!HasOutputDevice() || !sound || sound->samples.empty())
        return false;
    if (mode == WSoundMode::AsyncNoStop && device_->IsPlaying())
        return false;
    device_->Start(sound);
    if (mode == WSoundMode::Sync)
        device_->WaitUntilDone();
    return true;
}

bool WSoundPlayer::PlayWave(std::span<const std::uint8_t> wave, WSoundMode mode) {
    if (!device_ || wave.empty())
        return false;
    // A failed parse leaves a null entry here, so the next call with this address parses again.
    auto& sound = decoded_[wave.data()];
    if (!sound) {
        WWave parsed;
        if (!ParseWave(wave, parsed))
            return false;
        auto made = std::make_shared<WSound>();
        made->rate = parsed.rate;
        made->channels = parsed.channels;
        made->samples = std::move(parsed.samples);
        sound = std::move(made);
    }
    return Play(sound, mode);
}

bool WSoundPlayer::EndWithin(std::chrono::milliseconds limit) {
    if (!device_ || device_->EndWithin(limit))
        return true;
    // Its threads still run inside it: taking it apart would pull it from under them.
    static_cast<void>(device_.release());
    // device_ is null from here on, so later plays return false.
    return false;
}

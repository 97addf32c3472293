#pragma once

#include <map>
#include <memory>

#include "w/media/WAudio.h"
#include "w/media/WAudioDevice.h"

// The one voice of the program over a device; with no device, nothing plays and
// nothing waits.
class WSoundPlayer final : public WAudio {
  public:
    explicit WSoundPlayer(std::unique_ptr<WAudioDevice> device) : device_(std::move(device)) {}

    bool HasOutputDevice() const override { return device_ && device_->HasOutput(); }
    bool Play(const std::shared_ptr<const WSound>& sound, WSoundMode mode) override;
    bool PlayWave(std::span<const std::uint8_t> wave, WSoundMode mode) override;
    bool IsPlaying() const override { return device_ && device_->IsPlaying(); }
    std::optional<std::uint64_t> CloseWhenIdle() override {
        return device_ ? device_->CloseWhenIdle() : std::nullopt;
    }
    bool EndWithin(std::chrono::milliseconds limit) override;

  private:
    std::unique_ptr<WAudioDevice> device_;
    // Resources never move, so their address names them.
    std::map<const std::uint8_t*, std::shared_ptr<const WSound>> decoded_;
};

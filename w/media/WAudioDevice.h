#pragma once

#include <cstdint>
#include <memory>

struct WSound;

// What the one voice needs of a sound output: start a sound (cutting off the one
// playing), tell whether one still plays, and wait until it has been heard.
class WAudioDevice {
  public:
    virtual ~WAudioDevice() = default;
    virtual void Start(const std::shared_ptr<const WSound>& sound) = 0;
    virtual bool IsPlaying() const = 0;
    // Returns once the last sample of the playing sound has been heard.
    virtual void WaitUntilDone() = 0;
    // On: stay ready to start a sound at once, however long the silence; off: the device
    // may rest when idle.
    virtual void KeepReady(bool /*on*/) {}
};

/*
 * Simulates a sound output in which playing is nothing but an end time on the injected clock. The
 * opener's thread reaches the output through Open and Close, which both end in Switch, and the
 * mutex guards what Switch shares with the test's thread. To catch a switch midway, a test calls
 * HoldNext, then WaitUntilHeld, then Release.
 */
#include "tests/support/VirtualAudioDevice.h"

#include <algorithm>
#include <chrono>

#include "w/media/WAudio.h"

namespace {
// The watchdog of every wait for the opener's thread.
constexpr auto kWatchdog = std::chrono::seconds(5);
}  // namespace

VirtualAudioDevice::VirtualAudioDevice(WClock& clock, WEventSource& events)
    : clock_(clock), events_(events) {
    StartOpener();
}

VirtualAudioDevice::~VirtualAudioDevice() {
    // The opener's thread calls this class's Open and Close, so it has to end before the members
    // they use are destroyed.
    StopOpener();
}

bool VirtualAudioDevice::Queue(const std::shared_ptr<const WSound>& sound) {
    playing_ = sound;
    endMs_ = clock_.NowMs() + sound->LengthMs();
    starts_.push_back({sound.get(), clock_.NowMs()});
    return true;
}

void VirtualAudioDevice::WaitUntilDone() {
    // IsPlaying has just found endMs_ ahead of the clock; without that test the unsigned
    // difference could wrap to a huge sleep.
    if (IsPlaying())
        events_.Sleep(endMs_ - clock_.NowMs());
    playing_.reset();
}

bool VirtualAudioDevice::Open() {
    Switch(true);
    return true;
}

void VirtualAudioDevice::Close() {
    Switch(false);
}

void VirtualAudioDevice::Switch(bool open) {
    std::unique_lock lock(mutex_);
    inside_ = true;
    threads_.push_back(std::this_thread::get_id());
    changed_.notify_all();
    // Waiting gives up the mutex, which lets Release clear hold_. After five seconds the switch
    // goes on even if still held.
    changed_.wait_for(lock, kWatchdog, [this] { return !hold_; });
    inside_ = false;
    open_ = open;
    outputLog_ += outputLog_.empty() ? "" : " ";
    outputLog_ += open ? "open" : "close";
    changed_.notify_all();
}

std::string VirtualAudioDevice::OutputLog() const {
    std::lock_guard lock(mutex_);
    return outputLog_;
}

bool VirtualAudioDevice::Settle() const {
    const auto end = std::chrono::steady_clock::now() + kWatchdog;
    while (!OpenerSettled()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

void VirtualAudioDevice::HoldNext() {
    std::lock_guard lock(mutex_);
    hold_ = true;
}

void VirtualAudioDevice::Release() {
    std::lock_guard lock(mutex_);
    hold_ = false;
    changed_.notify_all();
}

bool VirtualAudioDevice::WaitUntilHeld() const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWatchdog, [this] { return inside_ && hold_; });
}

bool VirtualAudioDevice::SwitchedOn(std::thread::id id) const {
    std::lock_guard lock(mutex_);
    return std::find(threads_.begin(), threads_.end(), id) != threads_.end();
}

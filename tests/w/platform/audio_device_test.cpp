// SDL's sound output on its dummy driver, which plays in real time into nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "w/app/WClock.h"
#include "w/media/WAudio.h"
#include "w/platform/sdl/WSdlAudioDevice.h"

namespace {

// Fails the test and ends it if the body has not returned in time.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  ADD_FAILURE() << "watchdog: still waiting after " << limit.count() << " s";
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

TEST(SdlAudioDeviceTest, AQuitCutsASynchronousSoundShort) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WRealClock clock;
    std::stop_source quit;
    auto device = WSdlAudioDevice::Create(clock, quit.get_token());
    ASSERT_NE(device, nullptr);
    // A minute of sound: far longer than the watchdog waits.
    auto sound = std::make_shared<WSound>();
    sound->samples.assign(static_cast<std::size_t>(sound->rate) * 60, 1000);
    device->Start(sound);
    EXPECT_TRUE(device->IsPlaying());
    Watchdog watchdog(std::chrono::seconds(20));
    std::jthread signal([&quit] { quit.request_stop(); });
    device->WaitUntilDone();
    EXPECT_FALSE(device->IsPlaying());
}

}  // namespace

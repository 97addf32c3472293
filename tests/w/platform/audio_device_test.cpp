// SDL's sound output on its dummy driver, which plays in real time into nothing, and on
// its disk driver, which writes what it plays into a pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/DiskAudioPipe.h"
#include "tests/w/platform/Watchdog.h"
#include "w/app/WClock.h"
#include "w/media/WAudio.h"
#include "w/platform/sdl/WSdlAudioDevice.h"

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// Never 0, which is silence.
std::shared_ptr<WSound> Tone(int rate, int channels, int ms, std::int16_t base = 1000) {
    auto sound = std::make_shared<WSound>();
    sound->rate = rate;
    sound->channels = channels;
    const auto samples = static_cast<std::size_t>(rate) * static_cast<std::size_t>(channels) *
                         static_cast<std::size_t>(ms) / 1000;
    for (std::size_t i = 0; i < samples; ++i)
        sound->samples.push_back(static_cast<std::int16_t>(base + static_cast<int>(i % 997)));
    return sound;
}

double MsSince(Steady::time_point t0) {
    return std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
}

struct LengthCase {
    const char* what;
    int rate;
    int channels;
    int ms;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.what;
}

class SdlAudioLengthTest : public testing::TestWithParam<LengthCase> {};

// The device asks for each buffer in real time: a synchronous sound that returns before
// its length has passed was counted as heard before its end.
TEST_P(SdlAudioLengthTest, ASynchronousSoundLastsItsLength) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WRealClock clock;
    auto device = WSdlAudioDevice::Create(clock);
    Watchdog watchdog(20s);
    ASSERT_TRUE(device->HasOutput());
    const auto sound = Tone(GetParam().rate, GetParam().channels, GetParam().ms);
    for (int round = 0; round < 2; ++round) {
        const auto t0 = Steady::now();
        device->Start(sound);
        EXPECT_TRUE(device->IsPlaying());
        device->WaitUntilDone();
        EXPECT_GE(MsSince(t0), static_cast<double>(sound->LengthMs()) - 1) << "round " << round;
        EXPECT_FALSE(device->IsPlaying());
    }
    EXPECT_TRUE(device->EndWithin(5s));
}

INSTANTIATE_TEST_SUITE_P(Sounds, SdlAudioLengthTest,
                         testing::Values(LengthCase{"shot_22kHz", 22050, 1, 450},
                                         LengthCase{"call_15kHz", 15000, 1, 700},
                                         LengthCase{"stereo_44kHz", 44100, 2, 300}),
                         [](const testing::TestParamInfo<LengthCase>& param) {
                             return std::string(param.param.what);
                         });

// A signal sets the quit request: the longest sound of the game, the weapon's 1.34 s,
// ends within a fifth of a second of it, so that the program ends at once.
TEST(SdlAudioDeviceTest, AQuitCutsASynchronousSoundShort) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WRealClock clock;
    std::stop_source quit;
    auto device = WSdlAudioDevice::Create(clock, quit.get_token());
    Watchdog watchdog(20s);
    ASSERT_TRUE(device->HasOutput());
    const auto sound = Tone(22050, 1, 1340);
    device->Start(sound);
    EXPECT_TRUE(device->IsPlaying());
    std::atomic<Steady::time_point> signalled{};
    std::jthread signal([&] {
        std::this_thread::sleep_for(100ms);
        signalled = Steady::now();
        quit.request_stop();
    });
    device->WaitUntilDone();
    const Steady::time_point returned = Steady::now();
    signal.join();
    const double afterSignalMs =
        std::chrono::duration<double, std::milli>(returned - signalled.load()).count();
    EXPECT_LT(afterSignalMs, 200.0);
    EXPECT_FALSE(device->IsPlaying());
}

// What the devices played, one after the other, as SDL's disk driver wrote it.
class PlayedBytes {
  public:
    std::vector<std::int16_t> Samples() {
        std::lock_guard lock(mutex_);
        std::vector<std::int16_t> samples(bytes_.size() / 2);
        std::memcpy(samples.data(), bytes_.data(), samples.size() * 2);
        return samples;
    }

  private:
    std::mutex mutex_;
    std::vector<std::uint8_t> bytes_;
    // Last: its reader ends before what it fills goes.
    DiskAudioPipe pipe_{[this](std::span<const std::uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }};
};

// A device that was replaced, or cut off, writes silence into the same pipe until it has
// closed: only the samples that are not silence count.
std::vector<std::int16_t> Heard(std::vector<std::int16_t> played) {
    std::erase(played, std::int16_t{0});
    return played;
}

bool Contains(const std::vector<std::int16_t>& played, const WSound& sound) {
    return std::search(played.begin(), played.end(), sound.samples.begin(), sound.samples.end()) !=
           played.end();
}

// Each sound plays whole from its first sample, whatever played before it.
TEST(SdlAudioDeviceTest, ASecondSoundPlaysWholeAfterAFirst) {
    PlayedBytes played;
    WRealClock clock;
    auto device = WSdlAudioDevice::Create(clock);
    Watchdog watchdog(30s);
    ASSERT_TRUE(device->HasOutput());
    const auto first = Tone(22050, 1, 200, 1000);
    const auto second = Tone(22050, 1, 400, 3000);
    device->Start(first);
    device->WaitUntilDone();
    device->Start(second);
    device->WaitUntilDone();
    device->Start(first);
    device->WaitUntilDone();
    // The last buffers reach the pipe as the devices close.
    ASSERT_TRUE(device->EndWithin(10s));
    device.reset();
    const std::vector<std::int16_t> samples = Heard(played.Samples());
    EXPECT_TRUE(Contains(samples, *first));
    EXPECT_TRUE(Contains(samples, *second)) << "the second sound from its start";
    EXPECT_EQ(std::count(samples.begin(), samples.end(), second->samples.front()),
              static_cast<std::ptrdiff_t>(std::count(second->samples.begin(), second->samples.end(),
                                                     second->samples.front())))
        << "the second sound once";
}

}  // namespace

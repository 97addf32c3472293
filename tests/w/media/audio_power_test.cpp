#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "w/media/WAudioPower.h"

namespace {

using namespace std::chrono_literals;
constexpr std::uint64_t kIdle = 3000;
// The watchdog of every wait for the output's thread.
constexpr auto kWatchdog = 5s;

// An output that logs its opens and closes and, when told to, blocks inside them until
// released, as a sound server that takes its time.
class FakeOutput final : public WAudioOutput {
  public:
    bool Open() override { return Switch("open", openWorks); }
    void Close() override { Switch("close", false); }

    // Waits until the output is in `open`, with nothing going on inside it.
    bool WaitUntil(bool open) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kWatchdog, [&] { return open_ == open && !inside_; });
    }
    bool WaitForLog(const std::string& log) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kWatchdog, [&] { return log_ == log && !inside_; });
    }
    bool WaitUntilInside() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kWatchdog, [&] { return inside_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        blocking_ = false;
        changed_.notify_all();
    }
    void BlockNext() {
        std::lock_guard lock(mutex_);
        blocking_ = true;
    }
    std::string Log() const {
        std::lock_guard lock(mutex_);
        return log_;
    }
    bool RanOn(std::thread::id id) const {
        std::lock_guard lock(mutex_);
        for (std::thread::id t : threads_)
            if (t == id)
                return true;
        return false;
    }

    bool openWorks = true;

  private:
    bool Switch(const char* what, bool result) {
        std::unique_lock lock(mutex_);
        inside_ = true;
        threads_.push_back(std::this_thread::get_id());
        changed_.notify_all();
        changed_.wait_for(lock, kWatchdog, [&] { return !blocking_; });
        log_ += log_.empty() ? what : std::string(" ") + what;
        open_ = result;
        inside_ = false;
        changed_.notify_all();
        return result;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    bool inside_ = false;
    bool blocking_ = false;
    std::string log_;
    std::vector<std::thread::id> threads_;
};

// The power's own thread sets its state just after the output returns.
template <class Predicate>
bool Eventually(Predicate predicate) {
    const auto end = std::chrono::steady_clock::now() + kWatchdog;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

enum class Op { Use, HoldOn, HoldOff, Idle, IdlePlaying };

struct Step {
    Op op;
    std::uint64_t atMs;
};

struct PowerCase {
    const char* what;
    std::vector<Step> steps;
    std::string log;  // what the output did
    std::optional<std::uint64_t> lastAsk;
};

class AudioPowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(AudioPowerTest, OpensAndClosesAsTheRulesSay) {
    FakeOutput output;
    std::optional<std::uint64_t> ask;
    {
        WAudioPower power(output, kIdle, true, 0);
        for (const Step& step : GetParam().steps) {
            switch (step.op) {
                case Op::Use:
                    power.Use(step.atMs);
                    break;
                case Op::HoldOn:
                case Op::HoldOff:
                    power.Hold(step.op == Op::HoldOn, step.atMs);
                    break;
                case Op::Idle:
                case Op::IdlePlaying:
                    ask = power.CloseWhenIdle(step.atMs, step.op == Op::IdlePlaying);
                    break;
            }
            ASSERT_TRUE(output.WaitUntil(power.WantsOpen())) << "the output never followed";
        }
        EXPECT_EQ(output.Log(), GetParam().log);
        EXPECT_EQ(ask, GetParam().lastAsk);
    }
    const std::string& log = GetParam().log;
    const bool leftOpen = log.empty() || log.ends_with("open");
    EXPECT_EQ(output.Log(), leftOpen ? (log.empty() ? "close" : log + " close") : log)
        << "the end of the program closes an open output";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioPowerTest,
    testing::Values(
        PowerCase{"stays open within the idle time", {{Op::Idle, 2999}}, "", 1},
        PowerCase{"closes after the idle time", {{Op::Idle, 3000}}, "close", std::nullopt},
        PowerCase{"a sound restarts the idle time", {{Op::Use, 2000}, {Op::Idle, 4999}}, "", 1},
        PowerCase{"never closes while a sound plays",
                  {{Op::IdlePlaying, 9000}, {Op::Idle, 11999}},
                  "",
                  1},
        PowerCase{"the next sound opens it again",
                  {{Op::Idle, 3000}, {Op::Use, 60000}},
                  "close open",
                  std::nullopt},
        PowerCase{"a hold keeps it open through a long silence",
                  {{Op::HoldOn, 100}, {Op::Idle, 10'000'000}},
                  "",
                  std::nullopt},
        PowerCase{"a hold opens a closed output before the first sound",
                  {{Op::Idle, 3000}, {Op::HoldOn, 5000}},
                  "close open",
                  std::nullopt},
        PowerCase{"the silence counts from the release",
                  {{Op::HoldOn, 0}, {Op::HoldOff, 50'000}, {Op::Idle, 52'999}},
                  "",
                  1},
        PowerCase{"closes after the release",
                  {{Op::HoldOn, 0}, {Op::HoldOff, 50'000}, {Op::Idle, 53'000}},
                  "close",
                  std::nullopt},
        PowerCase{"holds are counted",
                  {{Op::HoldOn, 0}, {Op::HoldOn, 0}, {Op::HoldOff, 10}, {Op::Idle, 90'000}},
                  "",
                  std::nullopt}),
    [](const testing::TestParamInfo<PowerCase>& param) {
        std::string name = param.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Closing an idle output joins the platform's thread; opening one can take seconds.
// Neither may hold up the caller, which is the thread of the input and the timers.
TEST(AudioPowerThreadTest, NoCallWaitsForAnOpenOrAClose) {
    FakeOutput output;
    WAudioPower power(output, kIdle, true, 0);
    output.BlockNext();
    EXPECT_EQ(power.CloseWhenIdle(kIdle, false), std::nullopt);
    ASSERT_TRUE(output.WaitUntilInside());
    // The close is still going on: a sound and a hold come meanwhile, and return at once.
    power.Use(kIdle + 1);
    power.Hold(true, kIdle + 2);
    EXPECT_EQ(power.CloseWhenIdle(kIdle + 10'000, false), std::nullopt);
    output.Release();
    ASSERT_TRUE(output.WaitUntil(true));
    EXPECT_EQ(output.Log(), "close open");
    EXPECT_FALSE(output.RanOn(std::this_thread::get_id()));
    power.Hold(false, kIdle + 3);
}

TEST(AudioPowerThreadTest, AFailedOpenWaitsForTheNextSound) {
    FakeOutput output;
    WAudioPower power(output, kIdle, true, 0);
    power.CloseWhenIdle(kIdle, false);
    ASSERT_TRUE(output.WaitForLog("close"));
    output.openWorks = false;
    power.Use(kIdle + 5);
    ASSERT_TRUE(output.WaitForLog("close open"));
    EXPECT_TRUE(Eventually([&] { return !power.WantsOpen(); }))
        << "it does not try again and again";
    EXPECT_EQ(power.CloseWhenIdle(kIdle + 100'000, false), std::nullopt);
    output.openWorks = true;
    power.Use(kIdle + 100'001);
    ASSERT_TRUE(output.WaitForLog("close open open"));
    ASSERT_TRUE(output.WaitUntil(true));
}

// A sound that comes while an open fails must still get its own try.
TEST(AudioPowerThreadTest, ASoundDuringAFailingOpenIsNotLost) {
    FakeOutput output;
    WAudioPower power(output, kIdle, true, 0);
    power.CloseWhenIdle(kIdle, false);
    ASSERT_TRUE(output.WaitForLog("close"));
    output.openWorks = false;
    output.BlockNext();
    power.Use(kIdle + 5);
    ASSERT_TRUE(output.WaitUntilInside());
    power.Use(kIdle + 6);
    output.openWorks = true;
    output.Release();
    ASSERT_TRUE(output.WaitForLog("close open open"));
    EXPECT_TRUE(power.WantsOpen());
}

}  // namespace

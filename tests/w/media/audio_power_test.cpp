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
constexpr std::uint64_t kIdle = 500;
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
    bool open_ = false;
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

// Use: a sound that plays until atMs; Idle: the loop asks at atMs.
enum class Op { Use, Idle, IdlePlaying };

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

void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.what;
}

class AudioPowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(AudioPowerTest, OpensAndClosesAsTheRulesSay) {
    FakeOutput output;
    std::optional<std::uint64_t> ask;
    {
        WAudioPower power(output, kIdle);
        for (const Step& step : GetParam().steps) {
            switch (step.op) {
                case Op::Use:
                    power.Use(step.atMs);
                    break;
                case Op::Idle:
                case Op::IdlePlaying:
                    ask = power.CloseWhenIdle(step.atMs, step.op == Op::IdlePlaying);
                    break;
            }
            ASSERT_TRUE(Eventually([&] { return power.Settled(); })) << "the output never followed";
        }
        EXPECT_EQ(output.Log(), GetParam().log);
        EXPECT_EQ(ask, GetParam().lastAsk);
    }
    const std::string& log = GetParam().log;
    const bool leftOpen = log.ends_with("open");
    EXPECT_EQ(output.Log(), leftOpen ? log + " close" : log)
        << "the end of the program closes an open output";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioPowerTest,
    testing::Values(
        PowerCase{"nothing opens before the first sound", {{Op::Idle, 60'000}}, "", std::nullopt},
        PowerCase{"the first sound opens it", {{Op::Use, 400}}, "open", std::nullopt},
        PowerCase{
            "stays open within the idle time", {{Op::Use, 400}, {Op::Idle, 899}}, "open", 900},
        PowerCase{"closes after the idle time",
                  {{Op::Use, 400}, {Op::Idle, 900}},
                  "open close",
                  std::nullopt},
        PowerCase{"a later sound gets a fresh stream and restarts the idle time",
                  {{Op::Use, 400}, {Op::Use, 1200}, {Op::Idle, 1699}},
                  "open open",
                  1700},
        PowerCase{"the end of a sound cut off no longer counts",
                  {{Op::Use, 5000}, {Op::Use, 300}, {Op::Idle, 800}},
                  "open open close",
                  std::nullopt},
        PowerCase{"a sound heard late is asked about again soon",
                  {{Op::Use, 400}, {Op::IdlePlaying, 9000}},
                  "open",
                  9000 + WAudioPower::kLateMs},
        PowerCase{"closes once the late sound has been heard",
                  {{Op::Use, 400}, {Op::IdlePlaying, 9000}, {Op::Idle, 9025}},
                  "open close",
                  std::nullopt},
        PowerCase{"the next sound opens it again",
                  {{Op::Use, 400}, {Op::Idle, 900}, {Op::Use, 60'000}},
                  "open close open",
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
    WAudioPower power(output, kIdle);
    output.BlockNext();
    power.Use(100);
    ASSERT_TRUE(output.WaitUntilInside());
    // The open is still going on: the loop asks, and returns at once.
    EXPECT_EQ(power.CloseWhenIdle(200, true), 600u);
    output.Release();
    ASSERT_TRUE(output.WaitUntil(true));
    output.BlockNext();
    EXPECT_EQ(power.CloseWhenIdle(700, false), std::nullopt);
    ASSERT_TRUE(output.WaitUntilInside());
    // The close is still going on: a sound comes meanwhile, and returns at once.
    power.Use(1500);
    EXPECT_EQ(power.CloseWhenIdle(1000, false), 2000u);
    output.Release();
    ASSERT_TRUE(output.WaitUntil(true));
    EXPECT_EQ(output.Log(), "open close open") << "the sound during the close opens it again";
    EXPECT_FALSE(output.RanOn(std::this_thread::get_id()));
}

TEST(AudioPowerThreadTest, AFailedOpenWaitsForTheNextSound) {
    FakeOutput output;
    WAudioPower power(output, kIdle);
    output.openWorks = false;
    power.Use(400);
    ASSERT_TRUE(output.WaitForLog("open"));
    EXPECT_TRUE(Eventually([&] { return !power.WantsOpen(); }))
        << "it does not try again and again";
    EXPECT_EQ(power.CloseWhenIdle(100'000, false), std::nullopt);
    output.openWorks = true;
    power.Use(100'400);
    ASSERT_TRUE(output.WaitForLog("open open"));
    ASSERT_TRUE(output.WaitUntil(true));
}

// A sound that comes while an open fails must still get its own try.
TEST(AudioPowerThreadTest, ASoundDuringAFailingOpenIsNotLost) {
    FakeOutput output;
    WAudioPower power(output, kIdle);
    output.openWorks = false;
    output.BlockNext();
    power.Use(400);
    ASSERT_TRUE(output.WaitUntilInside());
    power.Use(500);
    output.openWorks = true;
    output.Release();
    ASSERT_TRUE(output.WaitForLog("open open"));
    EXPECT_TRUE(power.WantsOpen());
}

}  // namespace

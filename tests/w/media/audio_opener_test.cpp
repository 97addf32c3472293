#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "w/media/WAudio.h"
#include "w/media/WAudioDevice.h"
#include "w/media/WAudioOpener.h"

namespace {

using namespace std::chrono_literals;
// The watchdog of every wait for the output's thread.
constexpr auto kWatchdog = 5s;

// An output that logs its opens and closes and, when told to, blocks inside them or in
// its start until released, as a sound server that takes its time.
class FakeOutput final : public WAudioOutput {
  public:
    bool Begin() override {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kWatchdog, [&] { return !beginHeld_; });
        return beginWorks;
    }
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
    void HoldBegin() {
        std::lock_guard lock(mutex_);
        beginHeld_ = true;
    }
    void ReleaseBegin() {
        std::lock_guard lock(mutex_);
        beginHeld_ = false;
        changed_.notify_all();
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
    bool beginWorks = true;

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
    bool beginHeld_ = false;
    std::string log_;
    std::vector<std::thread::id> threads_;
};

// The opener's own thread sets its state just after the output returns.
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

struct OpenerCase {
    const char* what;
    std::vector<Step> steps;
    std::string log;  // what the output did
    std::optional<std::uint64_t> lastAsk;
};

void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.what;
}

class AudioOpenerTest : public testing::TestWithParam<OpenerCase> {};

TEST_P(AudioOpenerTest, OpensAndClosesAsTheRulesSay) {
    FakeOutput output;
    std::optional<std::uint64_t> ask;
    {
        WAudioOpener opener(output);
        for (const Step& step : GetParam().steps) {
            switch (step.op) {
                case Op::Use:
                    opener.Use(step.atMs);
                    break;
                case Op::Idle:
                case Op::IdlePlaying:
                    ask = opener.CloseWhenHeard(step.atMs, step.op == Op::IdlePlaying);
                    break;
            }
            ASSERT_TRUE(Eventually([&] { return opener.Settled(); }))
                << "the output never followed";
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
    Cases, AudioOpenerTest,
    testing::Values(
        OpenerCase{"nothing opens before the first sound", {{Op::Idle, 60'000}}, "", std::nullopt},
        OpenerCase{"the first sound opens it", {{Op::Use, 400}}, "open", std::nullopt},
        OpenerCase{
            "stays open until the sound has ended", {{Op::Use, 400}, {Op::Idle, 399}}, "open", 400},
        OpenerCase{"closes once its sound has been heard",
                   {{Op::Use, 400}, {Op::Idle, 400}},
                   "open close",
                   std::nullopt},
        OpenerCase{"a later sound gets a fresh stream and its own end",
                   {{Op::Use, 400}, {Op::Use, 1200}, {Op::Idle, 1199}},
                   "open open",
                   1200},
        OpenerCase{"the end of a sound cut off no longer counts",
                   {{Op::Use, 5000}, {Op::Use, 300}, {Op::Idle, 300}},
                   "open open close",
                   std::nullopt},
        OpenerCase{"a sound heard late is asked about again soon",
                   {{Op::Use, 400}, {Op::IdlePlaying, 9000}},
                   "open",
                   9000 + WAudioOpener::kLateMs},
        OpenerCase{"closes once the late sound has been heard",
                   {{Op::Use, 400}, {Op::IdlePlaying, 9000}, {Op::Idle, 9025}},
                   "open close",
                   std::nullopt},
        OpenerCase{"the next sound opens it again",
                   {{Op::Use, 400}, {Op::Idle, 400}, {Op::Use, 60'000}},
                   "open close open",
                   std::nullopt}),
    [](const testing::TestParamInfo<OpenerCase>& param) {
        std::string name = param.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Closing an idle output joins the platform's thread; opening one can take seconds.
// Neither may hold up the caller, which is the thread of the input and the timers.
TEST(AudioOpenerThreadTest, NoCallWaitsForAnOpenOrAClose) {
    FakeOutput output;
    WAudioOpener opener(output);
    output.BlockNext();
    opener.Use(600);
    ASSERT_TRUE(output.WaitUntilInside());
    // The open is still going on: the loop asks, and returns at once.
    EXPECT_EQ(opener.CloseWhenHeard(200, true), 600u);
    output.Release();
    ASSERT_TRUE(output.WaitUntil(true));
    output.BlockNext();
    EXPECT_EQ(opener.CloseWhenHeard(700, false), std::nullopt);
    ASSERT_TRUE(output.WaitUntilInside());
    // The close is still going on: a sound comes meanwhile, and returns at once.
    opener.Use(2000);
    EXPECT_EQ(opener.CloseWhenHeard(1000, false), 2000u);
    output.Release();
    ASSERT_TRUE(output.WaitUntil(true));
    EXPECT_EQ(output.Log(), "open close open") << "the sound during the close opens it again";
    EXPECT_FALSE(output.RanOn(std::this_thread::get_id()));
}

TEST(AudioOpenerThreadTest, AFailedOpenWaitsForTheNextSound) {
    FakeOutput output;
    WAudioOpener opener(output);
    output.openWorks = false;
    opener.Use(400);
    ASSERT_TRUE(output.WaitForLog("open"));
    EXPECT_TRUE(Eventually([&] { return !opener.WantsOpen(); }))
        << "it does not try again and again";
    EXPECT_EQ(opener.CloseWhenHeard(100'000, false), std::nullopt);
    output.openWorks = true;
    opener.Use(100'400);
    ASSERT_TRUE(output.WaitForLog("open open"));
    ASSERT_TRUE(output.WaitUntil(true));
}

// A sound that comes while an open fails must still get its own try.
TEST(AudioOpenerThreadTest, ASoundDuringAFailingOpenIsNotLost) {
    FakeOutput output;
    WAudioOpener opener(output);
    output.openWorks = false;
    output.BlockNext();
    opener.Use(400);
    ASSERT_TRUE(output.WaitUntilInside());
    opener.Use(500);
    output.openWorks = true;
    output.Release();
    ASSERT_TRUE(output.WaitForLog("open open"));
    EXPECT_TRUE(opener.WantsOpen());
}

// A sound server that does not answer holds the start for ever: the program asks a
// bounded time, a quit ends the asking at once, and the end of the program does not wait
// for the thread.
TEST(AudioOpenerThreadTest, AStartThatNeverEndsHoldsNoCaller) {
    FakeOutput output;
    output.HoldBegin();
    WAudioOpener opener(output);
    std::stop_source quit;
    quit.request_stop();
    EXPECT_FALSE(opener.WaitStarted(quit.get_token()));
    EXPECT_FALSE(opener.WaitStarted({})) << "after the start's limit, no sound";
    EXPECT_FALSE(opener.StopWithin(20ms)) << "the thread is held inside the start";
    output.ReleaseBegin();
    EXPECT_TRUE(opener.StopWithin(kWatchdog)) << "once let go, the thread ends";
    EXPECT_EQ(output.Log(), "");
}

TEST(AudioOpenerThreadTest, AStartThatFailsMeansNoOutput) {
    FakeOutput output;
    output.beginWorks = false;
    WAudioOpener opener(output);
    EXPECT_FALSE(opener.WaitStarted({}));
    FakeOutput working;
    WAudioOpener started(working);
    EXPECT_TRUE(started.WaitStarted({}));
}

// A device whose output may have fallen behind its sound, as one does while a sound
// server wakes its sink: what it has not handed on yet is told by the test.
class LaggingDevice final : public WAudioDevice {
  public:
    LaggingDevice() { StartOpener(); }
    ~LaggingDevice() override { StopOpener(); }
    bool IsPlaying() const override { return playing; }
    void WaitUntilDone() override {}

    std::uint64_t nowMs = 0;
    bool playing = false;
    std::uint64_t unhandedMs = 0;

  private:
    std::uint64_t NowMs() const override { return nowMs; }
    std::uint64_t UnhandedMs() const override { return unhandedMs; }
    bool Queue(const std::shared_ptr<const WSound>&) override { return true; }
    bool Open() override { return true; }
    void Close() override {}
};

struct LagCase {
    const char* what;
    std::uint64_t atMs;
    bool playing;
    std::uint64_t unhandedMs;
    std::optional<std::uint64_t> askAgainMs;
};

// The loop asks again when the sound could first have been heard, no sooner: a sound of
// 500 ms started at 0.
TEST(AudioDeviceCloseTest, AnOutputBehindItsSoundIsAskedOnceTheRestCouldHavePlayed) {
    const LagCase cases[] = {
        {"before its end", 200, true, 300, 500},
        {"before its end, still opening", 200, true, 500, 700},
        {"past its end, all handed on", 600, true, 0, 600 + WAudioOpener::kLateMs},
        {"past its end, a little left", 600, true, 10, 600 + WAudioOpener::kLateMs},
        {"past its end, 300 ms not handed on", 600, true, 300, 900},
        {"heard", 600, false, 0, std::nullopt},
    };
    auto sound = std::make_shared<WSound>();
    sound->rate = 8000;
    sound->samples.assign(4000, 1000);
    for (const LagCase& c : cases) {
        LaggingDevice device;
        device.Start(sound);
        device.nowMs = c.atMs;
        device.playing = c.playing;
        device.unhandedMs = c.unhandedMs;
        EXPECT_EQ(device.CloseWhenIdle(), c.askAgainMs) << c.what;
    }
}

}  // namespace

/*
 * Runs the message queue's loop on a virtual clock and checks the order in which it handles input,
 * timers, paints, posted closes and quits. A test schedules its events on the script first and
 * then calls Run, which goes on until a quit message or an ended host stops it. Targets, timers
 * and hosts append to one log, which the tests inspect afterwards together with the recorded tick
 * times. Because the clock is virtual, those times can be compared to the exact millisecond.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ScriptedEvents.h"
#include "w/app/WMessageQueue.h"
#include "w/app/WTimer.h"

namespace {

// A receiver of messages that logs what reached it and may act on it.
struct Target : WMessageTarget {
    std::vector<std::string>* log;
    std::string name;
    // Called after the log entry is written, so a handler can tell from log.size() which message
    // it is handling.
    std::function<void(const WMessage&)> onMessage;
    bool modeless = false;
    void OnMessage(const WMessage& message) override {
        // Any kind other than Close is logged as input.
        log->push_back(name + (message.kind == WMessageKind::Close ? ":close" : ":input"));
        if (onMessage)
            onMessage(message);
    }
    // Decides whether a quit request sends this target a close; saving does not depend on it.
    bool ClosesOnQuitRequest() const override { return modeless; }
    void OnEndSession() override { log->push_back(name + ":saves"); }
};

// A modal host: its loop runs until something ends it.
struct Host : WLoopHost {
    bool ended = false;
    std::function<void()> onQuitRequest;
    bool IsLoopEnded() const override { return ended; }
    void CloseForQuitRequest() override {
        if (onQuitRequest)
            onQuitRequest();
    }
};

struct TimerLog {
    // A log that records ticks needs a clock as well, since Tick reads the time from it without a
    // test for null.
    TimerLog(std::vector<std::string>* log_, std::string name_,
             std::vector<std::uint64_t>* ticks_ = nullptr, WClock* clock_ = nullptr)
        : log(log_), name(std::move(name_)), ticks(ticks_), clock(clock_) {}
    std::vector<std::string>* log;
    std::string name;
    std::vector<std::uint64_t>* ticks;
    WClock* clock;
    std::function<void()> onTick;
    bool Tick(WObject*, WEventData*) {
        log->push_back(name);
        if (ticks)
            ticks->push_back(clock->NowMs());
        if (onTick)
            onTick();
        return false;
    }
};

struct LoopTest : ::testing::Test {
    // The order of these members matters: the script is built on the clock, and the queue on both.
    WVirtualClock clock;
    ScriptedEvents script{clock};
    WMessageQueue queue{clock, script};
    std::vector<std::string> log;

    // The target is returned by value, so a test registers the address of its own local variable,
    // which then has to stay in place while the queue runs.
    Target MakeTarget(const std::string& name) {
        Target t;
        t.log = &log;
        t.name = name;
        return t;
    }
    WMessage InputFor(WHandle handle) {
        WMessage message;
        message.kind = WMessageKind::Input;
        message.target = handle;
        return message;
    }
};

TEST_F(LoopTest, TheQuitMessageEndsTheMainLoopWithItsExitCode) {
    queue.PostQuit(7);
    EXPECT_EQ(queue.Run(nullptr), 7);
}

// At 100 ms the timer falls due and two inputs arrive. Both inputs are logged before the tick, so
// a due timer does not cut in between waiting messages.
TEST_F(LoopTest, InputWaitingWhenATimerFallsDueIsHandledFirst) {
    Target window = MakeTarget("window");
    const WHandle handle = queue.Register(&window);
    WTimer timer;
    TimerLog tick{&log, "tick"};
    timer.TimerEvent.Attach(&tick, &TimerLog::Tick);
    timer.Start(100);
    script.At(100, [&] {
        script.Post(InputFor(handle));
        script.Post(InputFor(handle));
    });
    // Quitting at 150 leaves room for the tick at 100 but not for the next one at 200.
    script.At(150, [&] { queue.PostQuit(0); });
    queue.Run(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"window:input", "window:input", "tick"}));
}

TEST_F(LoopTest, ATimerThatFellDueManyTimesDuringABlockFiresOnce) {
    WTimer timer;
    std::vector<std::uint64_t> ticks;
    TimerLog tick{&log, "tick", &ticks, &clock};
    // The first tick at 100 sleeps for 1000 ms and so moves the clock to 1100; the third tick ends
    // the loop.
    tick.onTick = [&] {
        if (ticks.size() == 1)
            script.Sleep(1000);  // a synchronous sound, say
        if (ticks.size() == 3)
            queue.PostQuit(0);
    };
    timer.TimerEvent.Attach(&tick, &TimerLog::Tick);
    timer.Start(100);
    queue.Run(nullptr);
    // Due at 200 ... 1100 while blocked: one tick at 1100, the next a full interval later.
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{100, 1100, 1200}));
}

// Started at 0 with 1000 ms, the timer is restarted at 500 with 300 ms and so ticks at 800. The
// following tick would come at 1100, but the timer is deleted at 900. Running on to 5000 shows
// that neither the old interval nor the deleted timer fires.
TEST_F(LoopTest, StartingARunningTimerReplacesItsIntervalAndDeletingStopsIt) {
    std::vector<std::uint64_t> ticks;
    TimerLog tick{&log, "tick", &ticks, &clock};
    auto* timer = new WTimer;
    timer->TimerEvent.Attach(&tick, &TimerLog::Tick);
    timer->Start(1000);
    script.At(500, [&] { timer->Start(300); });
    script.At(900, [&] {
        delete timer;
        timer = nullptr;
    });
    script.At(5000, [&] { queue.PostQuit(0); });
    queue.Run(nullptr);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{800}));
}

// No queue exists in this test, so Start has nothing to register the timer with and reports false.
TEST(TimerTest, DoesNotStartWithoutARunningProgram) {
    WTimer timer;
    EXPECT_FALSE(timer.Start(10));
    EXPECT_FALSE(timer.IsRunning());
}

// The queue knows a timer only by its id: when the queue goes away first, the timer
// has stopped, and it starts again in the next program's queue.
TEST(TimerTest, ATimerThatOutlivesItsQueueHasStoppedAndStartsInTheNext) {
    WVirtualClock clock;
    ScriptedEvents script{clock};
    std::vector<std::string> log;
    TimerLog tick{&log, "tick"};
    WTimer timer;
    timer.TimerEvent.Attach(&tick, &TimerLog::Tick);
    {
        // The queue lives only in this block, and the timer is still running when it is destroyed.
        WMessageQueue gone{clock, script};
        ASSERT_TRUE(timer.Start(10));
        EXPECT_TRUE(timer.IsRunning());
    }
    EXPECT_FALSE(timer.IsRunning());
    WMessageQueue next{clock, script};
    ASSERT_TRUE(timer.Start(10));
    // One interval of 10 ms fits before the quit at 15, hence a single tick.
    script.At(15, [&] { next.PostQuit(0); });
    next.Run(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));
    timer.TimerEvent.Detach(&tick, &TimerLog::Tick);
}

TEST_F(LoopTest, APostedCloseIsHandledAfterThePostingHandlerHasReturned) {
    Target window = MakeTarget("window");
    const WHandle handle = queue.Register(&window);
    // The input branch posts the close and then logs. Were the close delivered from inside
    // PostClose, "window:close" would stand before "handler returns".
    window.onMessage = [&](const WMessage& message) {
        if (message.kind == WMessageKind::Input) {
            queue.PostClose(handle);
            log.push_back("handler returns");
        } else {
            queue.PostQuit(0);
        }
    };
    script.Post(InputFor(handle));
    queue.Run(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"window:input", "handler returns", "window:close"}));
}

// The close is already queued when the handle is unregistered, so the queue must look up the
// target on delivery and not when the message is posted.
TEST_F(LoopTest, AMessageForATargetThatIsGoneIsDropped) {
    Target window = MakeTarget("window");
    const WHandle handle = queue.Register(&window);
    queue.PostClose(handle);
    queue.Unregister(handle);
    queue.PostQuit(0);
    queue.Run(nullptr);
    EXPECT_TRUE(log.empty());
}

// The outer host is still running when the inner loop returns, and it must go on to deliver a
// second input, which then ends it.
TEST_F(LoopTest, EndingANestedLoopEndsOnlyThatLoop) {
    Target window = MakeTarget("window");
    const WHandle handle = queue.Register(&window);
    Host outer;
    Host inner;
    window.onMessage = [&](const WMessage&) {
        // The target logs before it calls this handler, so a size of 1 means the first input.
        if (log.size() == 1) {
            script.After(10, [&] { inner.ended = true; });
            queue.Run(&inner);
            log.push_back("inner returned");
            // Posted from the script after the inner loop has gone, so only the outer loop can
            // deliver it.
            script.After(10, [&] { script.Post(InputFor(handle)); });
        } else {
            outer.ended = true;
        }
    };
    script.Post(InputFor(handle));
    queue.Run(&outer);
    EXPECT_EQ(log, (std::vector<std::string>{"window:input", "inner returned", "window:input"}));
}

TEST_F(LoopTest, ANestedLoopPassesTheQuitMessageOnToTheLoopsBelowIt) {
    Host modal;
    // Starts at a value the loop is not expected to return, so the 3 checked below must come from
    // the nested Run.
    int nestedExit = -1;
    Target window = MakeTarget("window");
    const WHandle handle = queue.Register(&window);
    window.onMessage = [&](const WMessage&) {
        // The quit is posted before the nested loop starts. That loop takes it first, and the main
        // loop below must still end with the same code 3.
        queue.PostQuit(3);
        nestedExit = queue.Run(&modal);
    };
    script.Post(InputFor(handle));
    EXPECT_EQ(queue.Run(nullptr), 3);
    EXPECT_EQ(nestedExit, 3);
    // Both loops have been left, so none may still be counted.
    EXPECT_EQ(queue.Depth(), 0);
}

// Every receiver saves once, before the first window closes: a display that has stopped
// answering may hold the closing for good.
TEST_F(LoopTest, AQuitRequestSavesThenClosesTheModalWindowFirstThenTheModelessOnes) {
    Target start = MakeTarget("start");
    start.modeless = true;
    const WHandle startHandle = queue.Register(&start);
    // Not modeless, so it is asked to save but gets no close.
    Target other = MakeTarget("other");
    queue.Register(&other);
    Host modal;
    modal.onQuitRequest = [&] {
        log.push_back("modal closes");
        modal.ended = true;
    };
    start.onMessage = [&](const WMessage& message) {
        if (message.kind == WMessageKind::Input) {
            // The request arrives 50 ms into the modal loop. That loop has to end before "start"
            // can be closed, because the handler of "start" is still on the stack until then.
            script.After(50, [&] { script.PostQuitRequest(); });
            queue.Run(&modal);
            log.push_back("modal returned");
        }
    };
    script.Post(InputFor(startHandle));
    // No handler posts a quit here; the request itself ends the main loop, with exit code 0.
    EXPECT_EQ(queue.Run(nullptr), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"start:input", "start:saves", "other:saves",
                                             "modal closes", "modal returned", "start:close"}));
    EXPECT_EQ(script.QuitSaves(), 1);
}

TEST_F(LoopTest, AfterAQuitRequestEveryNewModalLoopClosesAtOnce) {
    Target window = MakeTarget("window");
    const WHandle handle = queue.Register(&window);
    Host first;
    Host later;
    // Ended by the request that arrives at 10 ms. The second loop starts only after that and gets
    // no request of its own, yet it must be told to close.
    first.onQuitRequest = [&] { first.ended = true; };
    later.onQuitRequest = [&] {
        log.push_back("later closes");
        later.ended = true;
    };
    window.onMessage = [&](const WMessage&) {
        script.After(10, [&] { script.PostQuitRequest(); });
        queue.Run(&first);
        // A handler that goes on after its dialog closed, as the end of a game does.
        queue.Run(&later);
        log.push_back("later returned");
    };
    script.Post(InputFor(handle));
    queue.Run(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"window:input", "window:saves", "later closes",
                                             "later returned"}));
}

// Ten ticks 1000 ms apart may cost at most ten waits; a loop that woke up in between would need
// more.
TEST_F(LoopTest, TheLoopSleepsUntilTheNextTimerInsteadOfPolling) {
    WTimer timer;
    std::vector<std::uint64_t> ticks;
    TimerLog tick{&log, "tick", &ticks, &clock};
    tick.onTick = [&] {
        if (ticks.size() == 10)
            queue.PostQuit(0);
    };
    timer.TimerEvent.Attach(&tick, &TimerLog::Tick);
    timer.Start(1000);
    queue.Run(nullptr);
    EXPECT_EQ(ticks.back(), 10000u);
    EXPECT_LE(script.WaitCount(), 10);
}

// Logs what the loop asked its source for, in the order of what the loop ran.
struct LoggingSource final : WEventSource {
    LoggingSource(ScriptedEvents& inner_, std::vector<std::string>& log_)
        : inner(inner_), log(log_) {}
    ScriptedEvents& inner;
    std::vector<std::string>& log;
    bool Poll(WMessageQueue& queue) override {
        // Logged after the inner poll, because the entry tells what the poll found.
        const bool any = inner.Poll(queue);
        log.push_back(any ? "poll:input" : "poll:none");
        return any;
    }
    void Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) override {
        // Logged before the inner wait, so that the entry stands directly behind whatever the loop
        // did last.
        log.push_back("wait");
        inner.Wait(deadlineMs, queue);
    }
    void Sleep(std::uint64_t ms) override { inner.Sleep(ms); }
};

// The SDL source reads the display once a wake-up, counting on the Poll before a wait:
// whatever ran between them (a paint reading the display's replies) would go unseen.
TEST(LoopWaitTest, TheLoopWaitsOnlyRightAfterAPollThatFoundNothing) {
    WVirtualClock clock;
    ScriptedEvents script{clock};
    std::vector<std::string> log;
    LoggingSource source{script, log};
    WMessageQueue queue{clock, source};
    struct Painted : Target {
        WMessageQueue* queue = nullptr;
        WHandle handle = 0;
        void OnPaint() override { log->push_back("paint"); }
    } window;
    window.log = &log;
    window.name = "window";
    window.queue = &queue;
    window.handle = queue.Register(&window);
    // Both the input handler and the tick ask for a paint, which gives the loop work that could
    // slip in between a poll and a wait.
    window.onMessage = [&](const WMessage&) { queue.RequestPaint(window.handle); };
    WTimer timer;
    TimerLog tick{&log, "tick"};
    tick.onTick = [&] { queue.RequestPaint(window.handle); };
    timer.TimerEvent.Attach(&tick, &TimerLog::Tick);
    timer.Start(50);
    WMessage input;
    input.kind = WMessageKind::Input;
    input.target = window.handle;
    // Two inputs at once, between the ticks at 100 and 150, so that one wake-up brings several
    // messages.
    script.At(120, [&] {
        script.Post(input);
        script.Post(input);
    });
    script.At(300, [&] { queue.PostQuit(0); });
    queue.Run(nullptr);
    int waits = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] != "wait")
            continue;
        ++waits;
        // Keeps log[i - 1] within the vector; a wait as the very first entry would already break
        // the rule.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(log[i - 1], "poll:none") << "wait " << waits;
    }
    // The loop has things to do at 50, 100, 120, 150, 200, 250 and 300 ms, so fewer than six waits
    // would mean that the check above saw too little.
    EXPECT_GE(waits, 6);
    // The rule proves something only if input, ticks and paints all really ran.
    for (const char* ran : {"window:input", "tick", "paint"})
        EXPECT_NE(std::find(log.begin(), log.end(), ran), log.end()) << ran;
}

}  // namespace

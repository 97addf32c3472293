// SIGTERM against a display that never answers: a socket whose other end stays silent
// stands for a stopped X server or compositor.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include "tests/w/platform/Watchdog.h"
#include "w/app/WClock.h"
#include "w/app/WMessageQueue.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/platform/sdl/WSdlEvents.h"
#include "w/platform/sdl/WSdlQuitSignals.h"

namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

// A connection to nobody who answers; closed with the test.
struct SilentDisplay {
    int ends[2] = {-1, -1};
    SilentDisplay() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0); }
    ~SilentDisplay() {
        close(ends[0]);
        close(ends[1]);
    }
};

bool TermIsIgnored() {
    struct sigaction current {};
    return sigaction(SIGTERM, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// SDL's own wait would take the signal's wake-up from the display, which never sends it.
TEST(QuitSignalsTest, ASignalEndsTheEventWaitOnASilentDisplay) {
    if (TermIsIgnored())
        GTEST_SKIP() << "SIGTERM is ignored here, and so the program would ignore it too";
    // Closed after the watcher has gone.
    SilentDisplay silent;
    WSdlQuitSignals signals({hours(1), hours(1), hours(1)});
    auto display = WSdlDisplay::Open("offscreen");
    ASSERT_NE(display, nullptr);
    signals.WatchDisplay(silent.ends[0]);
    signals.Arm();
    WRealClock clock;
    WSdlEvents events(clock, display.get(), nullptr, &signals);
    WMessageQueue queue(clock, events);
    Watchdog watchdog(std::chrono::seconds(30));
    std::raise(SIGTERM);
    events.Wait(std::nullopt, queue);
    EXPECT_TRUE(events.QuitPending());
}

// A call that waits for the display's answer fails as on a lost connection, and the lost
// display's end saves the table.
TEST(QuitSignalsTest, ASignalCutsTheConnectionOfADisplayThatHoldsTheEnd) {
    if (TermIsIgnored())
        GTEST_SKIP() << "SIGTERM is ignored here, and so the program would ignore it too";
    SilentDisplay silent;
    WSdlQuitSignals signals({milliseconds(0), hours(1), hours(1)});
    signals.WatchDisplay(silent.ends[0]);
    signals.Arm();
    Watchdog watchdog(std::chrono::seconds(30));
    std::raise(SIGTERM);
    char byte = 0;
    EXPECT_EQ(read(silent.ends[0], &byte, 1), 0);
    EXPECT_TRUE(signals.Token().stop_requested());
}

// Whatever holds the program (a library that spins on the dead connection), the signal
// ends it, with a signal's 0.
TEST(QuitSignalsDeathTest, ASignalEndsAProgramThatNothingElseEnds) {
    if (TermIsIgnored())
        GTEST_SKIP() << "SIGTERM is ignored here, and so the program would ignore it too";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            WSdlQuitSignals signals({milliseconds(0), milliseconds(0), milliseconds(0)});
            signals.Arm();
            std::raise(SIGTERM);
            // Held for good, but for the watchdog: 1 tells a hold that nothing ended.
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Once the table is saved nothing is lost by ending: the time a loaded machine is given
// to save is not waited for.
TEST(QuitSignalsDeathTest, ASignalEndsAtOnceWhatHasSaved) {
    if (TermIsIgnored())
        GTEST_SKIP() << "SIGTERM is ignored here, and so the program would ignore it too";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            WSdlQuitSignals signals({milliseconds(0), milliseconds(0), hours(1)});
            signals.Arm();
            std::raise(SIGTERM);
            signals.Saved();
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

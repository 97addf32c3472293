/*
 * Tests of playing sounds from resources by name, run against a virtual audio device and a virtual
 * clock, so that lengths are compared to the exact millisecond without real waiting. A test
 * attaches the device if it wants one, then runs its body inside a headless program, where script
 * actions set for given times take the part of the player and the passing of time. What happened
 * is read back from the device: the sounds started, with their times, and the log of stream opens
 * and closes. The later tests also let the message loop run, since the closing of the device is
 * tied to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/PlayResourceSound.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "tests/support/VirtualAudioDevice.h"
#include "w/app/WMessageQueue.h"
#include "w/media/WSoundPlayer.h"

namespace {

constexpr std::uint32_t kSync = SND_RESOURCE | SND_SYNC;
constexpr std::uint32_t kAsync = SND_RESOURCE | SND_ASYNC;
// Differs from kAsync in SND_NOSTOP alone, so a call that is dropped rather than cutting off the
// playing sound owes it to that flag.
constexpr std::uint32_t kNoStop = SND_RESOURCE | SND_ASYNC | SND_NOSTOP;

struct SoundTest : ::testing::Test {
    HeadlessSystem system;
    // Not owned: it points into the device handed to `player`, and stays null in a test that does
    // not call WithDevice.
    VirtualAudioDevice* device = nullptr;
    // Declared after `system`, so it is destroyed first, while the clock and events its device was
    // built with still exist.
    std::unique_ptr<WSoundPlayer> player;

    // Must come before Run in a test that expects sound, since the body's calls reach the player
    // through `system`.
    void WithDevice() {
        auto owned = std::make_unique<VirtualAudioDevice>(system.Clock(), system.Events());
        // Taken before the move below, which leaves `owned` null.
        device = owned.get();
        player = std::make_unique<WSoundPlayer>(std::move(owned));
        system.SetAudio(player.get());
    }
    void Run(const std::function<void()>& body) { RunInProgram(system, body); }
    std::uint64_t Now() { return system.Clock().NowMs(); }
};

TEST_F(SoundTest, ASynchronousSoundBlocksForItsLengthOfClockTime) {
    WithDevice();
    Run([&] {
        const std::uint64_t before = Now();
        // 29440 samples make 1335.15 ms, and the 1336 expected below shows that a length is
        // rounded up to a whole millisecond. KUCK follows the same rule: 9728 samples are 441.2
        // ms, taken as 442.
        EXPECT_TRUE(PlayResourceSound("FORT", kSync, nullptr));
        // 29440 samples at 22050 Hz.
        EXPECT_EQ(Now() - before, 1336u);
        EXPECT_FALSE(player->IsPlaying());
    });
}

TEST_F(SoundTest, AnAsynchronousSoundReturnsAtOnceAndCutsOffThePlayingOne) {
    WithDevice();
    Run([&] {
        EXPECT_TRUE(PlayResourceSound("AUA", kAsync, nullptr));
        EXPECT_EQ(Now(), 0u);
        system.Script().Sleep(100);
        EXPECT_TRUE(PlayResourceSound("AHH", kAsync, nullptr));
        ASSERT_EQ(device->Starts().size(), 2u);
        EXPECT_EQ(device->Starts()[1].atMs, 100u);
        // Brings the clock to 700, still short of AHH's end at 739.
        system.Script().Sleep(600);
        EXPECT_TRUE(player->IsPlaying());  // AHH from 100 to 739
    });
}

TEST_F(SoundTest, ANoStopSoundIsDroppedWhileAnotherPlays) {
    WithDevice();
    Run([&] {
        EXPECT_TRUE(PlayResourceSound("KUCK", kAsync, nullptr));
        system.Script().Sleep(100);
        EXPECT_FALSE(PlayResourceSound("Hilfe1", kNoStop, nullptr));
        EXPECT_EQ(device->Starts().size(), 1u);
        // 100 + 400 puts the clock at 500, past the end at 442, so the same call that was refused
        // above now succeeds.
        system.Script().Sleep(400);  // KUCK lasts 9728 samples, 442 ms
        EXPECT_TRUE(PlayResourceSound("Hilfe1", kNoStop, nullptr));
        EXPECT_EQ(device->Starts().size(), 2u);
    });
}

TEST_F(SoundTest, NamesAreFoundWithoutRegardToCaseAndUnknownOnesPlayNothing) {
    WithDevice();
    Run([&] {
        EXPECT_TRUE(PlayResourceSound("hilfe2", kAsync, nullptr));
        EXPECT_FALSE(PlayResourceSound("NICHTDA", kAsync, nullptr));
        EXPECT_FALSE(PlayResourceSound("H1", kAsync, nullptr));  // a picture, not a sound
        EXPECT_EQ(device->Starts().size(), 1u);
    });
}

TEST_F(SoundTest, ASoundIsDecodedOnceHoweverOftenItPlays) {
    WithDevice();
    Run([&] {
        PlayResourceSound("PENG", kAsync, nullptr);
        PlayResourceSound("PENG", kAsync, nullptr);
        // The indexing below needs two starts. A failed ASSERT leaves only the lambda, not the
        // whole test.
        ASSERT_EQ(device->Starts().size(), 2u);
        EXPECT_EQ(device->Starts()[0].sound, device->Starts()[1].sound);
    });
}

TEST_F(SoundTest, WithoutADeviceEveryCallFailsAtOnceAndNothingWaits) {
    Run([&] {
        for (const std::uint32_t flags : {kSync, kAsync, kNoStop}) {
            EXPECT_FALSE(PlayResourceSound("FORT", flags, nullptr));
        }
        // Holds for kSync too: with no sound to wait for, the blocking call must not move the
        // clock.
        EXPECT_EQ(Now(), 0u);
    });
}

TEST_F(SoundTest, InputMadeDuringASynchronousSoundWaitsUntilItHasEnded) {
    WithDevice();
    std::uint64_t handledAt = 0;
    struct Target : WMessageTarget {
        std::function<void()> onMessage;
        void OnMessage(const WMessage&) override { onMessage(); }
    } target;
    RunInProgram(system, [&] {
        WMessageQueue* queue = WMessageQueue::Current();
        const WHandle handle = queue->Register(&target);
        // Records the time of delivery and ends the loop, so the test finishes with the first
        // message.
        target.onMessage = [&] {
            handledAt = Now();
            queue->PostQuit(0);
        };
        // Set before the sound is played, because that call does not return until 810 and the
        // click has to arrive in the middle of it.
        system.Script().At(100, [&] {
            WInput click;
            click.kind = WInputKind::ButtonDown;
            system.Script().PostInput(handle, click);
        });
        PlayResourceSound("WAFFE", kSync, nullptr);  // 17856 samples: 810 ms
        // The click posted at 100 is delivered only here. Were messages handled inside the
        // blocking call, handledAt would be 100 instead of 810.
        queue->Run(nullptr);
    });
    EXPECT_EQ(handledAt, 810u);
}

// The device opens a fresh stream for each sound and closes once the last has been
// heard, as the loop waits on the virtual clock. Each step runs at its time: a sound played, or
// the opens and closes so far.
struct OpenerStep {
    std::uint64_t atMs;
    const char* sound;  // null: check `log`
    // Read only when `sound` is set.
    std::uint32_t flags;
    // The whole log up to this step, not just what is new; ignored when `sound` is set. Checks sit
    // a millisecond either side of an expected close: HILFE2 is cut off at 100 by KUCK, which ends
    // at 100 + 442 = 542, so the log is read at 541 and 543.
    const char* log;
};

struct OpenerCase {
    const char* what;
    // In order of time and never empty: the last step's time decides when the loop is told to
    // quit.
    std::vector<OpenerStep> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's text instead of its raw
// bytes.
void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.what;
}

class SoundOpenerTest : public SoundTest, public testing::WithParamInterface<OpenerCase> {};

TEST_P(SoundOpenerTest, TheDeviceIsOpenOnlyWhileSoundsPlay) {
    WithDevice();
    std::vector<std::string> seen;
    Run([&] {
        for (const OpenerStep& step : GetParam().steps) {
            // `step` is copied because the action runs from the message loop below, after this
            // loop has ended.
            system.Script().At(step.atMs, [&, step] {
                // The virtual clock would run past an open or a close before the opener's
                // thread is there.
                EXPECT_TRUE(device->Settle());
                if (step.sound) {
                    PlayResourceSound(step.sound, step.flags, nullptr);
                    // Waits for the open this sound causes, so that a check one millisecond later
                    // already finds it in the log.
                    EXPECT_TRUE(device->Settle());
                } else {
                    EXPECT_EQ(device->OutputLog(), step.log) << "at " << step.atMs;
                }
            });
        }
        // One millisecond after the last step, so its check has run before the loop ends.
        system.Script().At(GetParam().steps.back().atMs + 1,
                           [] { WMessageQueue::Current()->PostQuit(0); });
        WMessageQueue::Current()->Run(nullptr);
    });
    EXPECT_FALSE(system.Script().WatchdogFired());
    EXPECT_FALSE(device->SwitchedOn(std::this_thread::get_id()))
        << "opens and closes stay off the program's thread";
}

// KUCK lasts 442 ms, HALLO 546 ms, PENG 450 ms, HILFE2 1397 ms.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundOpenerTest,
    testing::Values(OpenerCase{"nothing opens before the first sound", {{60'000, nullptr, 0, ""}}},
                    OpenerCase{"opens for the first sound and closes once it has been heard",
                               {{10, "KUCK", kAsync, ""},
                                {11, nullptr, 0, "open"},
                                {451, nullptr, 0, "open"},
                                {453, nullptr, 0, "open close"},
                                {60'000, nullptr, 0, "open close"}}},
                    OpenerCase{"each sound takes a fresh stream",
                               {{0, "KUCK", kAsync, ""},
                                {300, "HALLO", kAsync, ""},
                                {301, nullptr, 0, "open open"},
                                {845, nullptr, 0, "open open"},
                                {847, nullptr, 0, "open open close"}}},
                    OpenerCase{"a synchronous sound closes it once it has returned",
                               {{0, "PENG", kSync, ""},
                                {449, nullptr, 0, "open"},
                                {451, nullptr, 0, "open close"}}},
                    OpenerCase{"the end of a sound cut off no longer counts",
                               {{0, "HILFE2", kAsync, ""},
                                {100, "KUCK", kAsync, ""},
                                {541, nullptr, 0, "open open"},
                                {543, nullptr, 0, "open open close"}}},
                    OpenerCase{"a no-stop sound dropped opens nothing",
                               {{0, "KUCK", kAsync, ""},
                                {400, "Hilfe1", kNoStop, ""},
                                {401, nullptr, 0, "open"},
                                {443, nullptr, 0, "open close"}}},
                    OpenerCase{"the next sound opens it again",
                               {{0, "KUCK", kAsync, ""},
                                {5000, "BUH", kAsync, ""},
                                {5001, nullptr, 0, "open close open"}}}),
    [](const testing::TestParamInfo<OpenerCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in a name, so "a no-stop sound
        // dropped opens nothing" becomes "a_no_stop_sound_dropped_opens_nothing". Other
        // punctuation in `what` would need replacing here as well.
        std::string name = param.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// A sound server can take its time to open or close a stream: the program's thread
// never waits for it, and a sound that comes meanwhile is not lost.
TEST_F(SoundTest, ASoundDuringASlowOpenOrCloseReturnsAtOnceAndIsStillPlayed) {
    WithDevice();
    Run([&] {
        // Set before the sound, so that it is the open for KUCK that gets held.
        device->HoldNext();
        EXPECT_TRUE(PlayResourceSound("KUCK", kAsync, nullptr));
        ASSERT_TRUE(device->WaitUntilHeld());
        EXPECT_TRUE(PlayResourceSound("BUH", kAsync, nullptr)) << "while the device opens";
        device->Release();
        ASSERT_TRUE(device->Settle());
        EXPECT_EQ(device->OutputLog(), "open open") << "the sound during the open gets its own";
        system.Script().At(5000, [&] {
            ASSERT_TRUE(device->Settle());
            EXPECT_EQ(device->OutputLog(), "open open close");
            // A sound opens the device again; the loop closes it after the silence, and
            // that close is held: a sound comes while it goes on.
            PlayResourceSound("KUCK", kAsync, nullptr);
            // The open has to be finished before HoldNext, or the hold would catch it instead of
            // the close that follows.
            ASSERT_TRUE(device->Settle());
            device->HoldNext();
        });
        // KUCK, started at 5000, ends at 5452; ten milliseconds later its close is under way and
        // held.
        system.Script().At(5000 + 442 + 10, [&] {
            ASSERT_TRUE(device->WaitUntilHeld());
            EXPECT_TRUE(PlayResourceSound("HALLO", kAsync, nullptr)) << "while the device closes";
            device->Release();
            ASSERT_TRUE(device->Settle());
            EXPECT_EQ(device->OutputLog(), "open open close open close open");
            WMessageQueue::Current()->PostQuit(0);
        });
        WMessageQueue::Current()->Run(nullptr);
    });
    EXPECT_FALSE(system.Script().WatchdogFired());
}

// Closing the device is the layer's chore: a program that waits for input meets the
// script's actions for an idle program at once, not after the sound's end.
TEST_F(SoundTest, TheScriptMeetsAnIdleProgramBeforeTheDeviceCloses) {
    WithDevice();
    // Starts at 1 so that the 0 expected at the end can only come from the idle action.
    std::uint64_t idleAt = 1;
    Run([&] {
        EXPECT_TRUE(PlayResourceSound("HILFE2", kAsync, nullptr));
        // HILFE2 lasts 1397 ms, so an idle action held back until the device closes would see a
        // time near that instead of 0.
        system.Script().WhenIdle([&] {
            idleAt = Now();
            WMessageQueue::Current()->PostQuit(0);
        });
        WMessageQueue::Current()->Run(nullptr);
    });
    EXPECT_EQ(idleAt, 0u);
}

}  // namespace

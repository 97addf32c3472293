#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "assets/PlayResourceSound.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "tests/support/VirtualAudioDevice.h"
#include "w/media/WSoundPlayer.h"

namespace {

constexpr std::uint32_t kSync = SND_RESOURCE | SND_SYNC;
constexpr std::uint32_t kAsync = SND_RESOURCE | SND_ASYNC;
constexpr std::uint32_t kNoStop = SND_RESOURCE | SND_ASYNC | SND_NOSTOP;

struct SoundTest : ::testing::Test {
    HeadlessSystem system;
    VirtualAudioDevice* device = nullptr;
    std::unique_ptr<WSoundPlayer> player;

    void WithDevice() {
        auto owned = std::make_unique<VirtualAudioDevice>(system.Clock(), system.Events());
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
        ASSERT_EQ(device->Starts().size(), 2u);
        EXPECT_EQ(device->Starts()[0].sound, device->Starts()[1].sound);
    });
}

TEST_F(SoundTest, WithoutADeviceEveryCallFailsAtOnceAndNothingWaits) {
    Run([&] {
        for (const std::uint32_t flags : {kSync, kAsync, kNoStop}) {
            EXPECT_FALSE(PlayResourceSound("FORT", flags, nullptr));
        }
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
        target.onMessage = [&] {
            handledAt = Now();
            queue->PostQuit(0);
        };
        system.Script().At(100, [&] {
            WInput click;
            click.kind = WInputKind::ButtonDown;
            system.Script().PostInput(handle, click);
        });
        PlayResourceSound("WAFFE", kSync, nullptr);  // 17856 samples: 810 ms
        queue->Run(nullptr);
    });
    EXPECT_EQ(handledAt, 810u);
}

}  // namespace

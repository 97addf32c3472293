#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "tests/game/GameHarness.h"
#include "w/window/WLabel.h"

// Every allocation of this test program is counted, so that a game that keeps what it
// no longer needs shows as a count that grows.
namespace {
std::atomic<long long> liveAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    ++liveAllocations;
    return p;
}

void operator delete(void* p) noexcept {
    if (!p)
        return;
    --liveAllocations;
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

// Counts the seconds and keeps the count-down's first and last texts.
struct DaySpiel : TestSpiel {
    long ticks = 0;
    long long liveAtTick[2] = {0, 0};  // live allocations at ticks 3600 and 86000
    std::string before;                // the count-down text before the last tick
    std::string after;

  protected:
    bool timer_countdown_Timer(WObject* source, WEventData* data) override {
        ++ticks;
        if (ticks == 3600)
            liveAtTick[0] = liveAllocations.load();
        if (ticks == 86000)
            liveAtTick[1] = liveAllocations.load();
        if (ticks == 86400)
            before = std::string(label_zeit->GetText().View());
        const bool result = Spiel::timer_countdown_Timer(source, data);
        if (ticks == 86400)
            after = std::string(label_zeit->GetText().View());
        return result;
    }
};

TEST(DayTest, TwentyFourHoursEndOnThe86400thSecondWithMemoryFlat) {
    GameHarness h(GameHarness::kMinute, {640, 480}, std::make_unique<DaySpiel>());
    auto& spiel = static_cast<DaySpiel&>(h.spiel);
    h.audio.keepLog = false;
    std::string first;
    h.At(3500, [&] { first = std::string(h.spiel.label_zeit->GetText().View()); });
    std::uint64_t endedAt = 0;
    h.WhenIdle([&] { endedAt = h.Now(); });
    h.AnswerEnd("");
    // The play time carries no meaning in this mode; it must not end the game.
    h.Play({.probability = 50, .stayTime = 200, .playTime = 0, .twentyFourHours = true});

    EXPECT_EQ(first, "86400");
    EXPECT_EQ(spiel.ticks, 86400);
    EXPECT_EQ(spiel.before, "1");
    EXPECT_EQ(spiel.after, "--");
    // The key help's three seconds, then one second a tick: nothing held the thread up.
    EXPECT_EQ(endedAt, 3000u + 86400u * 1000u);
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0], WString("Spiel vorbei! Du hast 0 Punkte erzielt, bist aber nicht in "
                                     "den Highscores!"));
    // Some 24000 figures came and went between the two counts.
    EXPECT_LE(spiel.liveAtTick[1], spiel.liveAtTick[0] + 8)
        << "live allocations grew from " << spiel.liveAtTick[0] << " to " << spiel.liveAtTick[1];
}

}  // namespace

/*
 * Replays one scripted game on a virtual clock and compares the log of what happened with a log
 * worked out by hand. The clicks are queued first, then the game runs to its end, and only then
 * are the field's trace and the recorded sounds merged by time into one list. The message, the
 * high-score flag and the table's bytes are checked after that, so a shift in timing shows in the
 * log and a wrong result in the end state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/game/GameHarness.h"
#include "tests/integration/TracingSpiel.h"

namespace {

// The words that stand in the expected log, so changing one means changing kReplay too. The switch
// has no default, which lets a compiler warn about a new mode; "?" covers a value outside the
// enumeration.
const char* ModeName(WSoundMode mode) {
    switch (mode) {
        case WSoundMode::Sync:
            return "sync";
        case WSoundMode::Async:
            return "async";
        case WSoundMode::AsyncNoStop:
            return "async no-stop";
    }
    return "?";
}

// The field's notes and the sound requests, in the order they happened.
std::vector<std::string> Replay(const TracingSpiel& spiel, const RecordingAudio& audio) {
    // Each sound keeps its time beside its line for the merge. Both inputs must already be in time
    // order, as nothing is sorted here.
    std::vector<std::pair<std::uint64_t, std::string>> sounds;
    for (const SoundRequest& r : audio.requests) {
        char line[64];
        // The width of 6 pads 1000 to "  1000", the form of the lines in kReplay. A line of more
        // than 63 characters would be cut off, not written past the buffer.
        std::snprintf(line, sizeof line, "%6llu sound %s %s%s",
                      static_cast<unsigned long long>(r.atMs), r.name.c_str(), ModeName(r.mode),
                      r.played ? "" : " (not played)");
        sounds.emplace_back(r.atMs, line);
    }
    std::vector<std::string> merged;
    std::size_t s = 0;
    for (const std::string& note : spiel.trace) {
        // The time is read back from the note's text: stoull skips the blanks and stops after the
        // digits, so "  5104 figure S3 at 713,443" gives 5104. A note without a leading number
        // throws and fails the test.
        const std::uint64_t at = std::stoull(note);
        // With <= a sound goes before a note of the same millisecond: at 5104 KUCK comes before
        // the figure. With < those pairs would swap and no longer match kReplay.
        while (s < sounds.size() && sounds[s].first <= at)
            merged.push_back(sounds[s++].second);
        merged.push_back(note);
    }
    // Sounds later than the last note would otherwise be missing from the log, and an unexpected
    // one would go unnoticed.
    while (s < sounds.size())
        merged.push_back(sounds[s++].second);
    return merged;
}

// One click at a time on the log's scale: the right click at 1000 is the "  1000 sound WAFFE sync"
// of kReplay.
struct Input {
    std::uint64_t atMs;
    int x;
    int y;
    WMouseButton button = WMouseButton::Left;
};

// A player who changes to the second and the third weapon during the key help, misses,
// spares the first figure, shoots the others, clicks the first hit twice and changes back
// to the first weapon at 20 s.
const std::vector<Input> kPlayer = {
    {1000, 10, 700, WMouseButton::Right},
    {2000, 10, 700, WMouseButton::Right},
    {6500, 300, 300},
    {10745, 844, 90},
    {10755, 844, 90},
    {13993, 541, 569},
    {17809, 191, 625},
    {20000, 10, 700, WMouseButton::Right},
    {22007, 671, 145},
    {27742, 369, 323},
    {32621, 616, 479},
    {36014, 164, 247},
    {39143, 645, 446},
};

// Worked out from the clock readings by hand: each figure and greeting from the reading at
// its appearance, each pause from the reading when the last one went, each cry from the
// reading when the shot had sounded; every shot holds the count-down up.
const std::vector<std::string> kReplay = {
    "  1000 sound WAFFE sync",
    "  1810 weapon 2",
    "  2000 sound WAFFE sync",
    "  2810 weapon 3",
    "  4000 time \"29\", score \"0 Punkte\"",
    "  5000 time \"28\", score \"0 Punkte\"",
    "  5104 sound KUCK async",
    "  5104 figure S3 at 713,443",
    "  5904 figure gone",
    "  6000 time \"27\", score \"0 Punkte\"",
    "  7000 time \"26\", score \"0 Punkte\"",
    "  8000 time \"25\", score \"0 Punkte\"",
    "  9000 time \"24\", score \"0 Punkte\"",
    " 10000 time \"23\", score \"0 Punkte\"",
    " 10595 sound KUCK async",
    " 10595 figure H3 at 810,50",
    " 10745 sound BUMM sync",
    " 11433 sound AHH async",
    " 11433 shot, score \"15 Punkte\", bonus \"+3 Sekunden\" shown",
    " 11433 shot, score \"15 Punkte\", bonus \"+3 Sekunden\" shown",
    " 11433 time \"25\", score \"15 Punkte\"",
    " 11433 figure gone",
    " 12433 time \"24\", score \"15 Punkte\"",
    " 12433 bonus hidden",
    " 13433 time \"23\", score \"15 Punkte\"",
    " 13843 sound HALLO async",
    " 13843 figure H2 at 482,499",
    " 13993 sound BUMM sync",
    " 14681 sound AHH async",
    " 14681 shot, score \"25 Punkte\"",
    " 14681 time \"22\", score \"25 Punkte\"",
    " 14681 figure gone",
    " 15681 time \"21\", score \"25 Punkte\"",
    " 16681 time \"20\", score \"25 Punkte\"",
    " 17659 sound KUCK async",
    " 17659 figure H3 at 157,585",
    " 17681 time \"19\", score \"25 Punkte\"",
    " 17809 sound BUMM sync",
    " 18497 sound AHH async",
    " 18497 shot, score \"40 Punkte\", bonus \"+3 Sekunden\" shown",
    " 18497 figure gone",
    " 18681 time \"21\", score \"40 Punkte\"",
    " 19497 bonus hidden",
    " 19681 time \"20\", score \"40 Punkte\"",
    " 20000 sound WAFFE sync",
    " 20810 weapon 1",
    " 20810 time \"19\", score \"40 Punkte\"",
    " 21810 time \"18\", score \"40 Punkte\"",
    " 21857 sound HALLO async",
    " 21857 figure H2 at 612,75",
    " 22007 sound PENG sync",
    " 22457 sound AUA async",
    " 22457 shot, score \"50 Punkte\"",
    " 22657 figure gone",
    " 22810 time \"17\", score \"50 Punkte\"",
    " 23810 time \"16\", score \"50 Punkte\"",
    " 24810 time \"15\", score \"50 Punkte\"",
    " 25810 time \"14\", score \"50 Punkte\"",
    " 26810 time \"13\", score \"50 Punkte\"",
    " 27592 sound HALLO async",
    " 27592 figure H2 at 310,253",
    " 27742 sound PENG sync",
    " 28192 sound AUA async",
    " 28192 shot, score \"60 Punkte\"",
    " 28192 time \"12\", score \"60 Punkte\"",
    " 28392 figure gone",
    " 29192 time \"11\", score \"60 Punkte\"",
    " 30192 time \"10\", score \"60 Punkte\"",
    " 31192 time \"9\", score \"60 Punkte\"",
    " 32192 time \"8\", score \"60 Punkte\"",
    " 32471 sound HALLO async",
    " 32471 figure H2 at 557,409",
    " 32621 sound PENG sync",
    " 33071 sound AUA async",
    " 33071 shot, score \"70 Punkte\"",
    " 33192 time \"7\", score \"70 Punkte\"",
    " 33271 figure gone",
    " 34192 time \"6\", score \"70 Punkte\"",
    " 35192 time \"5\", score \"70 Punkte\"",
    " 35864 sound BUH async",
    " 35864 figure H1 at 79,147",
    " 36014 sound PENG sync",
    " 36464 sound AHH async",
    " 36464 shot, score \"75 Punkte\"",
    " 36464 time \"4\", score \"75 Punkte\"",
    " 36664 figure gone",
    " 37464 time \"3\", score \"75 Punkte\"",
    " 38464 time \"2\", score \"75 Punkte\"",
    " 38993 sound BUH async",
    " 38993 figure H1 at 560,346",
    " 39143 sound PENG sync",
    " 39593 sound AHH async",
    " 39593 shot, score \"80 Punkte\"",
    " 39593 time \"1\", score \"80 Punkte\"",
    " 39793 figure gone",
    " 40593 time \"--\", score \"80 Punkte\"",
};

TEST(ReplayTest, AThirtySecondGameFromTheFirstSecondToTheTable) {
    // The expected times and places follow from the clock readings, so another start time calls
    // for a new kReplay.
    GameHarness h(GameHarness::kMinute + 29'326, {1024, 768}, std::make_unique<TracingSpiel>());
    // The unchecked cast is valid only because the harness was given a TracingSpiel just above.
    auto& spiel = static_cast<TracingSpiel&>(h.spiel);
    // Queued before Play, which runs the game through. The clicks at 10745 and 10755 hit the same
    // figure: BUMM sounds once, both shots are noted at 11433, and the score stays at 15.
    for (const Input& input : kPlayer)
        h.At(input.atMs, [&h, input] { h.Click(input.x, input.y, input.button); });
    // The name is typed in UTF-8, where the umlaut is the two bytes C3 A4; the table expected
    // below holds it as E4.
    h.AnswerEnd("Glumm-J\xC3\xA4ger");
    // A figure left alone goes after stayTime: S3 comes at 5104 and is gone at 5904. The 30
    // seconds and two bonuses of 3 make 36 ticks. From the first at 4000 the last would fall at
    // 39000, but blocking sounds delay ticks by 433, 248, 129, 382, 272 and 129 ms, 1593 in all,
    // hence "--" at 40593.
    h.Play({.probability = 80, .stayTime = 800, .playTime = 30});

    const std::vector<std::string> replay = Replay(spiel, h.audio);
    EXPECT_EQ(replay, kReplay);
    // Names the first differing line, which is hard to find in two long printed lists. If one log
    // is merely the start of the other, this loop adds nothing and the comparison above reports
    // it.
    for (std::size_t i = 0; i < replay.size() && i < kReplay.size(); ++i) {
        if (replay[i] != kReplay[i]) {
            ADD_FAILURE() << "first difference at line " << i << ": " << replay[i];
            break;
        }
    }
    // Stops the test here if there is no message, as the next line reads the first one.
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0], WString("Spiel Vorbei! Du hast 80 Punkte erzielt und bist somit in "
                                     "den Highscores!!!"));
    EXPECT_TRUE(h.spiel.enteredHighScores);
    // 80 ties with place 5 and goes below it; the typed umlaut is one byte.
    static constexpr char kTable[] =
        "glumm optimuffke\0"
        "100 punkte\0"
        "tilla wumm\0"
        "95 punkte\0"
        "ferko lamm\0"
        "90 punkte\0"
        "rubi kess\0"
        "85 punkte\0"
        "uffo pi-mahl\0"
        "80 punkte\0"
        "Glumm-J\xE4ger\0"
        "80 punkte \0"
        "gnarz vom berg\0"
        "75 punkte\0"
        "kleckerbolz\0"
        "70 punkte\0"
        "lumenBoy\0"
        "65 punkte";
    // sizeof counts the literal's own closing null, so the last text ends in one like the others,
    // and the explicit length keeps the nulls in between. The pieces of kTable must stay separate
    // literals: joined, "\0" and "100 punkte" would read as the octal escape \010 followed by "0
    // punkte".
    EXPECT_EQ(FileBytes(h.table), std::string(kTable, sizeof kTable));
}

}  // namespace

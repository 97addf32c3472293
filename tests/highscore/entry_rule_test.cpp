/*
 * Checks which place a score earns among the nine and what the table holds after the entry. A
 * score must beat place 9 to enter at all; it then goes in at the first place from the top that is
 * worth less, so ties rank below older entries. FindPlace only names the place, while EnterScore
 * also makes the entry; both give 0 for none.
 */
#include <gtest/gtest.h>

#include <climits>

#include "highscore/WHighScore.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/w/core/WStringPrinter.h"

namespace {
// The table after an entry at place: the places below move down, the last falls out.
hsc::Table WithEntry(hsc::Table table, int place, const hsc::Place& entry) {
    // Runs from the bottom up so that each row is read before it is overwritten. With place 8,
    // table[8] takes table[7] and the entry then lands in table[7]. place must be at least 1, so
    // callers sort out the case of no entry first.
    for (std::size_t i = table.size() - 1; i > static_cast<std::size_t>(place - 1); --i) {
        table[i] = table[i - 1];
    }
    table[static_cast<std::size_t>(place - 1)] = entry;
    return table;
}

TEST(WHighScore, StartsEmptyAndKnowsItsDefaults) {
    WHighScore table;
    for (const auto& [name, score] : hsc::Contents(table)) {
        EXPECT_EQ(name, "");
        EXPECT_EQ(score, "");
    }
    table.SetDefaults();
    EXPECT_EQ(hsc::Contents(table), hsc::kDefaults);
    EXPECT_EQ(table.GetNameLine(1), WString("||| glumm optimuffke |||"));
    EXPECT_EQ(table.GetNameLine(8), WString("||| lumenBoy |||"));
    EXPECT_EQ(table.GetScoreText(9), WString("60 punkte"));
}

struct EntryCase {
    int score;
    int place;  // 0: does not enter
};

TEST(WHighScore, EntryRuleOnTheDefaultTable) {
    // The defaults run from 100 at place 1 down to 60 at place 9 in steps of 5. So 60 only ties
    // with place 9 and stays out, 65 ties with place 8 and lands at 9, and 66 beats place 8 and
    // takes it.
    const EntryCase cases[] = {
        {60, 0}, {0, 0},  {-1, 0}, {-150, 0}, {INT_MIN, 0}, {61, 9},  {64, 9},
        {65, 9}, {66, 8}, {99, 2}, {100, 2},  {101, 1},     {150, 1}, {INT_MAX, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        WHighScore table;
        table.SetDefaults();
        EXPECT_EQ(table.FindPlace(c.score), c.place);
        EXPECT_EQ(table.EnterScore(c.score, "neu"), c.place);
        const hsc::Table expected =
            c.place == 0
                ? hsc::kDefaults
                : WithEntry(hsc::kDefaults, c.place, {"neu", std::to_string(c.score) + " punkte "});
        EXPECT_EQ(hsc::Contents(table), expected);
    }
}

TEST(WHighScore, AnEntryPushesTheLastPlaceOut) {
    WHighScore table;
    table.SetDefaults();
    ASSERT_EQ(table.EnterScore(61, "neu"), 9);
    for (int p = 1; p <= 9; ++p) {
        EXPECT_EQ(table.GetNameLine(p).FindNoCase("flinke feder"), WString::npos);
    }
    EXPECT_EQ(table.GetScoreText(9), WString("61 punkte "));

    // This second entry pushes out the 61 that has just come in: "lumenBoy" had place 8 and now
    // has the last.
    ASSERT_EQ(table.EnterScore(100, "zweiter"), 2);
    EXPECT_EQ(table.GetNameLine(1), WString("||| glumm optimuffke |||"));
    EXPECT_EQ(table.GetScoreText(2), WString("100 punkte "));
    EXPECT_EQ(table.GetNameLine(3), WString("||| tilla wumm |||"));
    EXPECT_EQ(table.GetNameLine(9), WString("||| lumenBoy |||"));
}

TEST(WHighScore, ScoresTieBelowTheOlderEntries) {
    WHighScore table;
    table.SetDefaults();
    ASSERT_EQ(table.EnterScore(100, "a"), 2);
    ASSERT_EQ(table.EnterScore(100, "b"), 3);
    EXPECT_EQ(table.GetNameLine(2), WString("||| a |||"));
    EXPECT_EQ(table.GetNameLine(3), WString("||| b |||"));
}

TEST(WHighScore, NothingEntersAtZeroWhenPlaceNineIsWorthZero) {
    WHighScore table;  // every place empty, worth 0
    EXPECT_EQ(table.EnterScore(0, "null"), 0);
    EXPECT_EQ(table.EnterScore(-5, "minus"), 0);
    EXPECT_EQ(table.EnterScore(1, "eins"), 1);
    EXPECT_EQ(table.EnterScore(0, "null"), 0);
    EXPECT_EQ(table.EnterScore(1, "noch eins"), 2);
}

TEST(WHighScore, AnUnsortedTableIsSearchedAsItStands) {
    // Score values from place 1 down: 100, 90, 5, 80, 70, 60, 50, 40, 10.
    WHighScore table;
    for (const int value : {10, 40, 50, 60, 70, 80, 5, 90, 100}) {
        table.InsertScore(1, WString::Format("%i", value));
        table.InsertName(1, "alt");
    }
    EXPECT_EQ(table.FindPlace(8), 0) << "place 9 decides, though place 3 is worth less";
    EXPECT_EQ(table.FindPlace(10), 0) << "a tie with place 9 does not beat it";
    // 20 beats the 10 at place 9; the search from the top then passes 100 and 90 and stops at the
    // 5.
    EXPECT_EQ(table.FindPlace(20), 3);
    EXPECT_EQ(table.FindPlace(95), 2);
}

TEST(WHighScore, AnEmptyNameIsStoredAsTyped) {
    WHighScore table;
    table.SetDefaults();
    ASSERT_EQ(table.EnterScore(150, ""), 1);
    EXPECT_EQ(table.GetNameLine(1), WString("|||  |||"));
    EXPECT_EQ(table.GetScoreText(1), WString("150 punkte "));
}

struct ValueCase {
    const char* text;
    int value;
};

TEST(WHighScore, ScoreValueIsTheNumberTheTextBeginsWith) {
    // A leading blank and a minus sign are accepted, and the number may run straight into a
    // letter; a word before the digits makes the value 0.
    const ValueCase cases[] = {
        {"100 punkte", 100}, {"150 punkte ", 150}, {"-15 punkte ", -15}, {" 7punkte", 7}, {"", 0},
        {"viele punkte", 0}, {"punkte 100", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WHighScore::GetScoreValue(c.text), c.value) << c.text;
    }
}
}  // namespace

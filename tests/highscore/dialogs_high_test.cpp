/*
 * Opens the high score window on a headless system and checks the texts, fonts, colours and sizes
 * of its labels against the table behind it. Open queues its steps as idle callbacks and only then
 * starts the program; Create holds the program until a callback presses the close box, so each
 * opening needs its own pair of callbacks. Look copies the texts out while the window is open, so
 * the tests can compare them afterwards. Places count from 1 and the vectors from 0: place 3 is
 * names[2].
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "highscore/WHighScore.h"
#include "highscore/high.h"
#include "tests/highscore/DialogProgram.h"
#include "tests/support/TextFit.h"
#include "w/window/WFrame.h"
#include "w/window/WLabel.h"
#include "w/window/WTextPainter.h"

namespace {

// The window with its labels in reach of the test.
struct High : high {
    WLabel* Name(int place) const {
        WLabel* const all[] = {label_1, label_2, label_3, label_4, label_5,
                               label_6, label_7, label_8, label_9};
        return all[place - 1];
    }
    WLabel* Score(int place) const {
        WLabel* const all[] = {label_10, label_11, label_12, label_13, label_14,
                               label_15, label_16, label_17, label_18};
        return all[place - 1];
    }
};

struct Shown {
    std::vector<std::string> names;
    std::vector<std::string> scores;
    bool checkedLook = false;
};

// What the open window shows, and whether every label has its place's font, colour
// and the size of its text.
Shown Look(const High& window) {
    Shown shown;
    const WFontSpec first = WParseFontDescription("10.MS Sans Serif.Bold");
    const WFontSpec others = WParseFontDescription("8.MS Sans Serif.Bold");
    for (int place = 1; place <= WHighScore::kPlaces; ++place) {
        for (WLabel* label : {window.Name(place), window.Score(place)}) {
            const WSize text = WTextPainter::Measure(label->GetFont(), label->GetText(), true);
            // EXPECT and not ASSERT, since ASSERT returns without a value and so cannot stand in a
            // function that returns Shown.
            EXPECT_EQ(label->GetFont(), place == 1 ? first : others) << place;
            EXPECT_EQ(label->GetForeColor(), place == 1 ? WRgb(0, 0, 128) : WSysColor::Text);
            EXPECT_EQ(label->GetWidth(), text.w) << std::string(label->GetText().View());
            EXPECT_EQ(label->GetHeight(), text.h);
        }
        shown.names.emplace_back(window.Name(place)->GetText().View());
        shown.scores.emplace_back(window.Score(place)->GetText().View());
    }
    shown.checkedLook = true;
    return shown;
}

// Opens the window over the table `opens` times; each time looks, presses Enter and
// Escape, sees it still open and closes it with its close box.
std::vector<Shown> Open(WHighScore& table, int opens = 1, const char* capture = nullptr) {
    HeadlessSystem system;
    High window;
    std::vector<Shown> looks;
    for (int i = 0; i < opens; ++i) {
        system.Script().WhenIdle([&] {
            // A failure here leaves the lambda with no look added, which the size checks in the
            // tests then catch before they index looks.
            ASSERT_TRUE(window.IsCreated());
            looks.push_back(Look(window));
            if (capture) {
                EXPECT_TRUE(CapturePng(window, capture));
                EXPECT_EQ(TextsThatDoNotFit(window), std::vector<std::string>{});
            }
            system.PressKey(window, WKey::Enter);
            system.PressKey(window, WKey::Escape);
        });
        // The check has a callback of its own: what the two keys set off gets a turn before the
        // window is judged and closed.
        system.Script().WhenIdle([&] {
            EXPECT_TRUE(window.IsCreated()) << "Enter or Escape closed it";
            system.PressCloseBox(window);
        });
    }
    DialogProgram program([&] {
        for (int i = 0; i < opens; ++i) {
            window.SetHighScore(&table);
            window.Create(nullptr);
            EXPECT_FALSE(window.IsCreated());
        }
    });
    program.Run(system);
    EXPECT_FALSE(system.Script().WatchdogFired());
    return looks;
}

TEST(HighScoreWindowTest, ShowsTheDefaultTable) {
    WHighScore table;
    table.SetDefaults();
    const std::vector<Shown> looks = Open(table, 1, "high.png");
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].names[0], "1. ||| glumm optimuffke |||");
    EXPECT_EQ(looks[0].scores[0], "100 punkte");
    for (int place = 1; place <= WHighScore::kPlaces; ++place) {
        EXPECT_EQ(looks[0].names[place - 1],
                  std::to_string(place) + ". " + std::string(table.GetNameLine(place).View()));
        EXPECT_EQ(looks[0].scores[place - 1], table.GetScoreText(place).View());
    }
}

// The bars bring one blank each, "||| " before the name and " |||" after it, so an empty name
// leaves two between them. After both inserts the old first name stands at place 2.
TEST(HighScoreWindowTest, AnEmptyNameShowsTheBarsWithTwoBlanks) {
    WHighScore table;
    table.SetDefaults();
    table.InsertScore(1, "150");
    table.InsertName(1, "");
    const std::vector<Shown> looks = Open(table);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].names[0], "1. |||  |||");
    EXPECT_EQ(looks[0].names[1], "2. ||| glumm optimuffke |||");
    EXPECT_EQ(looks[0].scores[0], table.GetScoreText(1).View());
}

TEST(HighScoreWindowTest, PlacesAfterTheEndOfAShortFileShowOnlyTheBars) {
    const std::string path = testing::TempDir() + "short.hsc";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Kept as separate literals because "\0120" would be read as the octal escape \012 followed by
    // 0. sizeof also counts the literal's closing NUL; one byte less is written, so the 19 bytes
    // of the file end right after "Bob", with no NUL and no score for place 2.
    const char bytes[] =
        "Anna\0"
        "120 punkte\0"
        "Bob";
    std::fwrite(bytes, 1, sizeof bytes - 1, file);
    std::fclose(file);
    WHighScore table;
    // The defaults go in first so that the test can tell a load that empties the places after the
    // end from one that leaves them alone.
    table.SetDefaults();
    table.LoadFromFile(WString(path.c_str()));
    const std::vector<Shown> looks = Open(table);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].names[0], "1. ||| Anna |||");
    EXPECT_EQ(looks[0].scores[0], "120 punkte");
    EXPECT_EQ(looks[0].names[2], "3. |||  |||");
    EXPECT_EQ(looks[0].scores[2], "");
    EXPECT_EQ(looks[0].names[8], "9. |||  |||");
    std::remove(path.c_str());
}

// Both openings use one window object, so anything the first leaves in its labels, such as a place
// number added twice, would show up as a difference.
TEST(HighScoreWindowTest, TwoOpeningsShowTheSameTexts) {
    WHighScore table;
    table.SetDefaults();
    const std::vector<Shown> looks = Open(table, 2);
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].names, looks[1].names);
    EXPECT_EQ(looks[0].scores, looks[1].scores);
}

TEST(HighScoreWindowTest, ALongNameWidensItsLabelAcrossTheSeparator) {
    WHighScore table;
    table.SetDefaults();
    table.InsertScore(2, "99");
    table.InsertName(2, "Maximilian von Tolpohausen-Muffke");
    HeadlessSystem system;
    High window;
    // Open is not used here because the label and the frame have to be compared while the window
    // is still there.
    system.Script().WhenIdle([&] {
        Look(window);
        WFrame* separator = nullptr;
        for (WControl* control : window.Controls()) {
            if (control->GetName() == WString("frame_2"))
                separator = static_cast<WFrame*>(control);
        }
        ASSERT_NE(separator, nullptr);
        EXPECT_GT(window.Name(2)->GetRectangle().Right(), separator->GetLeft());
        system.PressCloseBox(window);
    });
    DialogProgram program([&] {
        window.SetHighScore(&table);
        window.Create(nullptr);
    });
    program.Run(system);
}

}  // namespace

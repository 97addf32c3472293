#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/GameHarness.h"
#include "tests/support/TextFit.h"
#include "w/media/WCursorImage.h"
#include "w/window/WLabel.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"

namespace {

// The field as the player sees it, captured for looking at: during the key help, with a
// figure over the score, with the bonus seconds, and at the end under the message box.
TEST(PicturesTest, TheKeyHelp) {
    GameHarness help;
    help.At(1500, [&] {
        EXPECT_TRUE(CaptureScreenPng({&help.spiel}, "field-key-help.png"));
        EXPECT_EQ(TextsThatDoNotFit(help.spiel), std::vector<std::string>{});
    });
    help.EscapeAt(1600);
    help.Play({});
}

TEST(PicturesTest, AFigureOverTheScore) {
    // Reading 2.436 puts the large figure to shoot at 805, 3, over the score.
    GameHarness over(GameHarness::UtcFor(5500, 2436));
    over.AppearAt(5500);
    over.At(5600, [&] {
        EXPECT_TRUE(
            over.spiel.pictb_1->GetRectangle().Intersect(over.spiel.label_score->GetRectangle()).w >
            0);
        EXPECT_TRUE(CaptureScreenPng({&over.spiel}, "field-figure-over-score.png"));
    });
    over.EscapeAt(5700);
    over.Play({.probability = 80});
}

// The same moment on a screen of twice the density: the field is 1024 x 768 of the
// program's pixels on a 2048 x 1536 screen, everything at twice its size, the text
// drawn at twice its size.
TEST(PicturesTest, AFigureOverTheScoreAtScaleTwo) {
    GameHarness over(GameHarness::UtcFor(5500, 2436), {1024, 768}, std::make_unique<TestSpiel>(),
                     WScale{2});
    over.AppearAt(5500);
    over.At(5600, [&] {
        EXPECT_EQ(over.spiel.pictb_1->GetRectangle(), (WRect{805, 3, 170, 200}));
        EXPECT_EQ(over.spiel.Canvas().DeviceWidth(), 2048);
        EXPECT_TRUE(CapturePng(over.spiel, "field-figure-over-score-192dpi.png"));
    });
    over.EscapeAt(5700);
    over.Play({.probability = 80});
}

// The field's scope is the pointer over everything on it: the figure, the labels and
// the black between them, however the mouse goes from one to the other.
TEST(PicturesTest, TheScopeShowsOverTheFigureAndTheLabels) {
    GameHarness over(GameHarness::UtcFor(5500, 2436));
    over.AppearAt(5500);
    std::vector<std::string> without;
    const auto at = [&](std::uint64_t ms, const char* what, std::function<WRect()> where) {
        over.At(ms, [&over, where] {
            const WRect r = where();
            over.MoveMouse(r.x + r.w / 2, r.y + r.h / 2);
        });
        over.At(ms + 10, [&over, &without, what] {
            const WCursorImage* shown = over.system.ShownCursor();
            if (!shown || shown->width != 32)
                without.push_back(what);
        });
    };
    at(5600, "the figure", [&] { return over.spiel.pictb_1->GetRectangle(); });
    at(5620, "the score", [&] { return over.spiel.label_score->GetRectangle(); });
    at(5640, "the black", [] { return WRect{300, 600, 1, 1}; });
    at(5660, "the time", [&] { return over.spiel.label_zeit->GetRectangle(); });
    at(5680, "the figure again", [&] { return over.spiel.pictb_1->GetRectangle(); });
    over.EscapeAt(5700);
    over.Play({.probability = 80});
    EXPECT_EQ(without, std::vector<std::string>{});
}

TEST(PicturesTest, TheBonusSeconds) {
    // Reading 3.237: the small figure to shoot, worth 15 points and three seconds.
    GameHarness bonus(GameHarness::UtcFor(5500, 3237));
    bonus.AppearAt(5500);
    bonus.At(5510, [&] { bonus.ClickFigure(); });
    bonus.At(6000, [&] {
        EXPECT_TRUE(bonus.spiel.label_plusSek->GetVisible());
        EXPECT_TRUE(CaptureScreenPng({&bonus.spiel}, "field-bonus.png"));
    });
    bonus.EscapeAt(6100);
    bonus.Play({.probability = 50});
}

TEST(PicturesTest, TheEndUnderTheMessageBox) {
    GameHarness end(GameHarness::UtcFor(5500, 3237));
    end.AppearAt(5500);
    end.At(5510, [&] { end.ClickFigure(); });
    end.WhenIdle([&] {
        auto* box = dynamic_cast<WMessageBox*>(end.Popup());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(CaptureScreenPng({&end.spiel, box}, "field-end.png"));
    });
    end.AnswerEnd("");
    end.Play({.probability = 50, .playTime = 7});
}

}  // namespace

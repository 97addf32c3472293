/*
 * Plays short scripted games and checks how they end and how the field looks when it opens. Each
 * test queues its steps on the harness first and then calls Play, which runs them on the virtual
 * clock and returns when the field has closed. What a step sees of windows that are gone by then
 * goes into local variables, which the expectations after Play read. A test that needs a certain
 * score at the end sets it at 3500, between the key help and the first tick. The table is judged
 * by the bytes it would save.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "highscore/eintrag.h"
#include "tests/game/GameHarness.h"
#include "w/media/WCursorImage.h"
#include "w/media/WModule.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"

namespace {

using Place = std::pair<std::string, std::string>;

// The nine places from best to last, as the file holds them; the places the tests expect follow
// from these scores.
const std::vector<Place> kDefaults = {
    {"glumm optimuffke", "100 punkte"}, {"tilla wumm", "95 punkte"},
    {"ferko lamm", "90 punkte"},        {"rubi kess", "85 punkte"},
    {"uffo pi-mahl", "80 punkte"},      {"gnarz vom berg", "75 punkte"},
    {"kleckerbolz", "70 punkte"},       {"lumenBoy", "65 punkte"},
    {"flinke feder", "60 punkte"}};

// The file's bytes for the default table with one entry put in at `place` (0: none).
std::string Bytes(int place, const std::string& name, int score) {
    std::vector<Place> places = kDefaults;
    if (place > 0) {
        // Place 1 is index 0. An entered score has a blank after "punkte", which the default
        // entries do not have. The last place then drops out, so that nine remain.
        places.insert(places.begin() + (place - 1), {name, std::to_string(score) + " punkte "});
        places.pop_back();
    }
    std::string bytes;
    // Each text ends in a zero byte, so an empty name still takes up one byte.
    for (const Place& p : places)
        bytes += p.first + '\0' + p.second + '\0';
    return bytes;
}

// The texts are compared exactly, and they differ early on: "Vorbei" here, "vorbei" in the other.
const char* const kIn =
    "Spiel Vorbei! Du hast %d Punkte erzielt und bist somit in den Highscores!!!";
const char* const kOut =
    "Spiel vorbei! Du hast %d Punkte erzielt, bist aber nicht in den Highscores!";

struct EndCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its suite.
    const char* what;
    int score;
    std::string name;
    int place;  // where it enters; 0 when it does not
};

// googletest calls this to describe the parameter; without it the struct would be printed as raw
// bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.what;
}

class EndTest : public testing::TestWithParam<EndCase> {};

TEST_P(EndTest, TheScoreIsToldAndEnteredAtTheFirstPlaceThatScoresLess) {
    const EndCase& c = GetParam();
    GameHarness h;
    // A game of one second ends on the first tick, at 4000.
    h.At(3500, [&] { h.spiel.score = c.score; });
    std::string zeitAtEnd;
    bool figureAtEnd = true;
    // Queued ahead of AnswerEnd, so it reads the field while the message box is still open.
    h.WhenIdle([&] {
        zeitAtEnd = std::string(h.spiel.label_zeit->GetText().View());
        figureAtEnd = h.spiel.pictb_1->GetVisible();
    });
    h.AnswerEnd(c.name);
    h.Play({.playTime = 1});
    // Ends the test if no box or more than one came, since the next check reads messages[0].
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(std::string(h.messages[0].View()),
              std::string(WString::Format(c.place ? kIn : kOut, c.score).View()));
    EXPECT_EQ(h.spiel.enteredHighScores, c.place != 0);
    // For place 0 the expected bytes are the default table, so a score told as not entered must
    // also have changed nothing.
    EXPECT_EQ(FileBytes(h.table), Bytes(c.place, c.name, c.score));
    EXPECT_EQ(zeitAtEnd, "--");
    EXPECT_FALSE(figureAtEnd);
    EXPECT_EQ(h.Now(), 4000u) << "nothing waits once the dialogs are answered";
}

// A score goes in above the first place that has less, so equals stay ahead: 77 passes 100, 95,
// 90, 85 and 80 and takes place 6 from 75, while 90 lands at 4, below the 90 at place 3. A 60 only
// equals the last place and stays out.
INSTANTIATE_TEST_SUITE_P(Scores, EndTest,
                         testing::Values(EndCase{"EqualToPlaceNineDoesNotEnter", 60, "", 0},
                                         EndCase{"OneMoreEntersAtNine", 61, "Neu", 9},
                                         EndCase{"EqualToTheBestGoesBelowIt", 100, "Zweite", 2},
                                         EndCase{"AboveTheBestEntersFirst", 101, "Erste", 1},
                                         EndCase{"BetweenTwoPlaces", 77, "Mitte", 6},
                                         EndCase{"AnEmptyNameIsStoredEmpty", 90, "", 4},
                                         EndCase{"BlanksStayInTheName", 95, " Hans ", 3},
                                         EndCase{"ANegativeScoreIsToldWithItsSign", -5, "", 0}),
                         [](const testing::TestParamInfo<EndCase>& p) {
                             return std::string(p.param.what);
                         });

struct LeaveCase {
    const char* what;
    std::uint64_t escapeAt;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.what;
}

class LeaveTest : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveTest, EscapeClosesAtOnceWithoutAWordAndLeavesTheTable) {
    GameHarness h(GameHarness::kMinute);
    // One script serves all the cases: the figure comes at 5250 and is shot at 5260, and Escape
    // falls before, between or after the two.
    h.AppearAt(5250);
    h.At(5260, [&] { h.ClickFigure(); });
    h.EscapeAt(GetParam().escapeAt);
    // A game before this one entered the table; this one does not.
    h.spiel.enteredHighScores = true;
    // The play time stays at its default of 30 seconds, so the game cannot run out before Escape,
    // and the clock must stand at the very time of the key.
    h.Play({.probability = 50});
    EXPECT_EQ(h.Now(), GetParam().escapeAt);
    EXPECT_FALSE(h.spiel.IsCreated());
    EXPECT_FALSE(h.spiel.enteredHighScores);
    EXPECT_TRUE(h.messages.empty());
    EXPECT_EQ(FileBytes(h.table), Bytes(0, "", 0));
}

INSTANTIATE_TEST_SUITE_P(Leave, LeaveTest,
                         testing::Values(LeaveCase{"DuringTheKeyHelp", 1000},
                                         LeaveCase{"WithAFigureUp", 5255},
                                         LeaveCase{"AfterAHit", 5800}),
                         [](const testing::TestParamInfo<LeaveCase>& p) {
                             return std::string(p.param.what);
                         });

TEST(FieldTest, CoversTheWholeScreenEvenWithAPanelAndCentresTheEndDialogsOverIt) {
    GameHarness h(GameHarness::kMinute, {1280, 800});
    // A panel takes the top 32 pixels from the work area. Dialogs centred in that area would lie
    // 16 pixels lower than expected below: 32 + (768 - h) / 2 against (800 - h) / 2.
    h.system.SetScreen({0, 0, 1280, 800}, {0, 32, 1280, 768});
    // 70 is enough to enter, so the name dialog opens too and can be measured.
    h.At(3500, [&] { h.spiel.score = 70; });
    WRect field;
    WRect box;
    bool boxHasFocus = false;
    bool fieldDisabled = false;
    h.WhenIdle([&] {
        field = h.spiel.GetRectangle();
        auto* mb = dynamic_cast<WMessageBox*>(h.Popup());
        // A failed ASSERT leaves only this lambda, not the test; it keeps the lines below from
        // using a null box.
        ASSERT_NE(mb, nullptr);
        box = mb->GetRectangle();
        boxHasFocus = mb->GetFocus() == mb->OkButton();
        fieldDisabled = !h.spiel.GetEnabled();
        h.system.PressKey(*mb, WKey::Enter);
    });
    WRect dialog;
    std::string focused;
    h.WhenIdle([&] {
        auto* dlg = dynamic_cast<eintrag*>(h.Popup());
        ASSERT_NE(dlg, nullptr);
        dialog = dlg->GetRectangle();
        focused = dlg->GetFocus() ? std::string(dlg->GetFocus()->GetName().View()) : "";
        h.system.Type(*dlg, "Mitte");
        h.system.PressKey(*dlg, WKey::Enter);
    });
    h.Play({.playTime = 1});
    EXPECT_EQ(field, (WRect{0, 0, 1280, 800}));
    EXPECT_TRUE(boxHasFocus);
    EXPECT_TRUE(fieldDisabled);
    EXPECT_EQ(box.x, (1280 - box.w) / 2);
    EXPECT_EQ(box.y, (800 - box.h) / 2);
    EXPECT_EQ(dialog.x, (1280 - dialog.w) / 2);
    EXPECT_EQ(dialog.y, (800 - dialog.h) / 2);
    EXPECT_EQ(focused, "textb_1");
    EXPECT_EQ(FileBytes(h.table), Bytes(8, "Mitte", 70)) << "70 goes below the 70 there";
}

// A desktop may leave the keyboard with the full-screen field when the dialogs open over
// it (sway does): the keys still answer them, and Escape no longer closes the field.
TEST(FieldTest, KeysLeftWithTheFieldAnswerTheResultBoxAndTheNameEntry) {
    GameHarness h(GameHarness::kMinute);
    h.At(3500, [&] { h.spiel.score = 70; });
    std::vector<std::string> popups;
    // Notes which window is open before the step sends its key, so the list shows what the key
    // before it did.
    auto look = [&] {
        WForm* popup = h.Popup();
        popups.push_back(!popup                              ? "none"
                         : dynamic_cast<WMessageBox*>(popup) ? "box"
                         : dynamic_cast<eintrag*>(popup)     ? "entry"
                                                             : "other");
    };
    h.WhenIdle([&] {
        look();
        h.system.PressKey(h.spiel, WKey::Enter);
    });
    h.WhenIdle([&] {
        look();
        // The name entry has no cancel button: Escape leaves it, and the field, open.
        h.system.PressKey(h.spiel, WKey::Escape);
    });
    h.WhenIdle([&] {
        look();
        h.system.Type(h.spiel, "Mitte");
        h.system.PressKey(h.spiel, WKey::Enter);
    });
    h.Play({.playTime = 1});
    // The second "entry" is the proof that Escape closed nothing: the dialog was still there for
    // the name.
    EXPECT_EQ(popups, (std::vector<std::string>{"box", "entry", "entry"}));
    EXPECT_FALSE(h.spiel.IsCreated());
    EXPECT_TRUE(h.spiel.enteredHighScores);
    EXPECT_EQ(FileBytes(h.table), Bytes(8, "Mitte", 70));
    EXPECT_EQ(h.Now(), 4000u);
}

TEST(FieldTest, IsBuiltAsItsTemplateSaysAndEveryOpeningStartsAlike) {
    GameHarness h(GameHarness::kMinute);
    struct Start {
        std::string zeit, score, help;
        bool helpVisible, plusSekVisible, figureVisible;
        int weapon;
        WRect zeitRect, scoreRect, plusSekRect, helpRect;
    };
    // One record for each opening, taken 10 ms after the field opens, while the key help still
    // shows.
    std::vector<Start> starts;
    auto look = [&] {
        TestSpiel& s = h.spiel;
        starts.push_back({std::string(s.label_zeit->GetText().View()),
                          std::string(s.label_score->GetText().View()),
                          std::string(s.label_1->GetText().View()), s.label_1->GetVisible(),
                          s.label_plusSek->GetVisible(), s.pictb_1->GetVisible(), s.weapon,
                          s.label_zeit->GetRectangle(), s.label_score->GetRectangle(),
                          s.label_plusSek->GetRectangle(), s.label_1->GetRectangle()});
    };
    h.At(10, look);
    // The right button changes the weapon, and the hit further down scores, so the first game
    // leaves values behind that the second opening must have reset.
    h.At(100, [&] { h.Click(10, 700, WMouseButton::Right); });
    h.AppearAt(5250);
    h.At(5260, [&] { h.ClickFigure(); });
    h.EscapeAt(5800);
    h.Play({.probability = 50, .playTime = 45});
    EXPECT_EQ(h.spiel.score, 10);
    // The clock goes on from 5800, where the first game ended. The second field opens there, and
    // this look comes 10 ms into it, like the first.
    h.At(5810, look);
    h.EscapeAt(5900);
    h.Play({.probability = 50, .playTime = 45});
    ASSERT_EQ(starts.size(), 2u);
    for (const Start& s : starts) {
        EXPECT_EQ(s.zeit, "45");
        EXPECT_EQ(s.score, "0 Punkte");
        // The literal is split after \xDF because a hex escape takes in all hex digits that
        // follow, and the e of "en" is one.
        EXPECT_EQ(s.help,
                  "linke Taste: schie\xDF"
                  "en  |  rechte Taste: Waffe wechseln  |  Escape: beenden");
        EXPECT_TRUE(s.helpVisible);
        EXPECT_FALSE(s.plusSekVisible);
        EXPECT_FALSE(s.figureVisible);
        EXPECT_EQ(s.weapon, 1);
        EXPECT_EQ(s.zeitRect.x, 1);
        EXPECT_EQ(s.zeitRect.y, 1);
        // Positions are worked out from the label's own width, so they hold for whatever size the
        // text gives it: a score 100 wide would start at 1024 - 100 - 50 = 874.
        EXPECT_EQ(s.scoreRect.x, 1024 - s.scoreRect.w - 50);
        EXPECT_EQ(s.scoreRect.y, 1);
        EXPECT_EQ(s.plusSekRect.x, (1024 - s.plusSekRect.w) / 2);
        EXPECT_EQ(s.plusSekRect.y, 5);
        EXPECT_EQ(s.helpRect.x, (1024 - s.helpRect.w) / 2);
        EXPECT_EQ(s.helpRect.y, (768 - s.helpRect.h) / 2);
    }
    EXPECT_EQ(h.spiel.GetName(), WString("Spiel"));
    EXPECT_EQ(h.spiel.GetBackColor(), WColorFromNumber(7));
}

}  // namespace

namespace {

TEST(FieldTest, TheScopeIsThePointerOverTheBlackTheLabelsAndTheFigure) {
    WCursorImage scope;
    // Must succeed, or the looks below would compare the pointer with an empty image.
    ASSERT_TRUE(ParseCursorImage(WModule::Program().Find(WResourceType::GroupCursor, 101), scope));
    GameHarness h(GameHarness::kMinute);
    h.AppearAt(5250);
    std::vector<std::string> shown;
    auto look = [&](const char* where) {
        const WCursorImage* now = h.system.ShownCursor();
        // Compared by hot spot and masks, not by address, because the test parsed its own copy
        // from the resource. No pointer at all counts as "other".
        const bool isScope = now && now->hotX == scope.hotX && now->hotY == scope.hotY &&
                             now->andMask == scope.andMask && now->xorMask == scope.xorMask;
        shown.push_back(std::string(where) + (isScope ? " scope" : " other"));
    };
    // Each look comes a millisecond after a move and sees the pointer for that spot. 512, 384 is
    // the middle of the field, where the key help is centred, and 3, 3 lies just inside the time
    // label, whose corner is at 1, 1.
    h.At(1000, [&] { h.MoveMouse(10, 700); });
    h.At(1001, [&] { look("black"); });
    h.At(1002, [&] { h.MoveMouse(512, 384); });
    h.At(1003, [&] { look("key help"); });
    h.At(5260, [&] { h.MoveMouse(800, 600); });
    h.At(5261, [&] { look("figure"); });
    h.At(5262, [&] { h.MoveMouse(3, 3); });
    h.At(5263, [&] { look("time"); });
    h.EscapeAt(5300);
    h.Play({.probability = 50});
    EXPECT_EQ(shown, (std::vector<std::string>{"black scope", "key help scope", "figure scope",
                                               "time scope"}));
    EXPECT_EQ(scope.hotX, 0);
    EXPECT_EQ(scope.hotY, 0);
}

}  // namespace

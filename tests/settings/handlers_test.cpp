/*
 * Drives the start window with clicks and keys on a headless system and checks how its controls,
 * pointer, windows and high-score file respond. Most tests hand a list of steps to
 * WithStartWindow: one step acts on the window and a later one reads the outcome. What has to
 * outlive the window is noted in locals captured by reference and compared after the run. The test
 * of the ways to end the program builds its own HeadlessSystem and StartWindowProgram, because it
 * needs a handler on the window's destruction and the return value of Run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "highscore/high.h"
#include "tests/settings/StartWindowProgram.h"
#include "w/core/WFilePath.h"
#include "w/media/WCursorImage.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"
#include "w/system/WExecutable.h"
#include "w/window/WCheckBox.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"
#include "w/window/WSlider.h"
#include "w/window/WTextBox.h"
#include "w/window/WUpDown.h"

namespace {

// Turns the numbers in the click lists into controls. The index is not checked, so it has to be 0,
// 1 or 2.
WCheckBox* Box(StartWindow& window, int index) {
    WCheckBox* const boxes[] = {window.checkbox_1, window.checkbox_2, window.checkbox_3};
    return boxes[index];
}

// The probability boxes after each click of a sequence: 0 is "80%", 1 "50%", 2 "20%".
TEST(HandlersTest, TheProbabilityBoxesAreOneChoiceOfThree) {
    struct Case {
        std::vector<int> clicks;
        std::vector<int> checkedAfterEach;
    };
    const std::vector<Case> cases = {
        {{1}, {1}},        // "50%" after "80%": only "50%"
        {{1, 1}, {1, 1}},  // the checked box stays checked
        {{0}, {0}},        // so does "80%" at the start
        {{2, 1, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> seen;
        std::vector<StartWindowStep> steps;
        for (const int click : c.clicks) {
            steps.push_back([click](StartWindowProgram& p, StartWindow& w) {
                const WRect r = Box(w, click)->GetRectangle();
                // The click lands six pixels in from the left edge at half height, however wide
                // the control is.
                p.System().Click(w, r.x + 6, r.y + r.h / 2);
            });
            steps.push_back([&seen](StartWindowProgram&, StartWindow& w) {
                int checked = 0;
                for (int i = 0; i < 3; ++i)
                    checked += Box(w, i)->GetChecked() ? 1 : 0;
                // The count rules out both no box and several boxes at once. Two checked boxes
                // would also add two entries to seen for one click, so the list would no longer
                // match.
                EXPECT_EQ(checked, 1);
                for (int i = 0; i < 3; ++i) {
                    if (Box(w, i)->GetChecked())
                        seen.push_back(i);
                }
            });
        }
        WithStartWindow(steps);
        EXPECT_EQ(seen, c.checkedAfterEach);
    }
}

TEST(HandlersTest, TheSpeedLabelFollowsEveryMoveOfTheTrackBar) {
    std::vector<std::string> labels;
    std::vector<int> positions;
    // Label and position are noted in the same step, so entry i of both lists belongs to the same
    // move.
    const auto note = [&](StartWindowProgram&, StartWindow& w) {
        labels.emplace_back(w.label_speed->GetText().View());
        positions.push_back(w.slider_1->GetPosition());
    };
    const auto key = [](WKey k) {
        return [k](StartWindowProgram& p, StartWindow& w) { p.System().PressKey(w, k); };
    };
    WithStartWindow({
        // A click beside the thumb, towards the slow end: one page.
        [](StartWindowProgram& p, StartWindow& w) {
            const WRect r = w.slider_1->GetRectangle();
            p.System().Click(w, r.x + r.w - 3, r.y + r.h / 2);
        },
        note,
        key(WKey::Home),
        note,
        key(WKey::Right),
        note,
        key(WKey::End),
        note,
        key(WKey::PageUp),
        note,
    });
    // A page is 20, as PageUp from 400 to 380 shows, so the click that gives 320 started from 300.
    // Home and End reach the ends of the range, 100 and 400, and Right adds 1.
    EXPECT_EQ(positions, (std::vector<int>{320, 100, 101, 400, 380}));
    ASSERT_EQ(labels.size(), positions.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i], std::to_string(positions[i]));
}

// Empties the time box and types `text` into it.
void TypeTime(StartWindowProgram& p, StartWindow& w, const std::string& text) {
    ClickOn(p, *w.textb_1);
    // End puts the caret behind the last character, so that Backspace can reach the whole text.
    // Six presses clear up to six characters, enough for the "90" or "77" that these tests have in
    // the box.
    p.System().PressKey(w, WKey::End);
    for (int i = 0; i < 6; ++i)
        p.System().PressKey(w, WKey::Backspace);
    p.System().Type(w, text);
}

TEST(HandlersTest, TheTwentyFourHourBoxTakesTheTimeBoxOutOfPlay) {
    WithStartWindow({
        [](StartWindowProgram& p, StartWindow& w) { TypeTime(p, w, "77"); },
        [](StartWindowProgram& p, StartWindow& w) { ClickOn(p, *w.checkbox_5); },
        [](StartWindowProgram& p, StartWindow& w) {
            EXPECT_TRUE(w.checkbox_5->GetChecked());
            // The typed 77 has given way to a placeholder and the box is disabled, but the arrows
            // beside it stay enabled.
            EXPECT_EQ(w.textb_1->GetText(), WString("--- "));
            EXPECT_FALSE(w.textb_1->GetEnabled());
            EXPECT_TRUE(w.updown_1->GetEnabled());
            ClickOn(p, *w.checkbox_5);
        },
        [](StartWindowProgram&, StartWindow& w) {
            EXPECT_FALSE(w.checkbox_5->GetChecked());
            // Unchecking puts 90 into the box, not the 77 typed before: the earlier entry is not
            // kept.
            EXPECT_EQ(w.textb_1->GetText(), WString("90"));
            EXPECT_TRUE(w.textb_1->GetEnabled());
        },
    });
}

// A refused time: the message box over the window, and after it the box reads "90"
// and no game has started.
TEST(HandlersTest, APlayTimeOutsideThirtyToOneHundredTwentyIsRefused) {
    // 29 and 121 lie one outside the limits. The empty text and "abc" hold no number, and
    // 99999999999 is beyond a 32-bit integer, whose largest value is 2147483647.
    for (const std::string time : {"29", "121", "0", "-40", "", "abc", "99999999999"}) {
        // Stays 0 if the last step is not reached, and then the count of 3 after the run fails.
        int windows = 0;
        WithStartWindow({
            [time](StartWindowProgram& p, StartWindow& w) { TypeTime(p, w, time); },
            [](StartWindowProgram& p, StartWindow& w) { ClickOn(p, *w.cb_1); },
            [time](StartWindowProgram& p, StartWindow& w) {
                auto* box = dynamic_cast<WMessageBox*>(w.GetActivePopup());
                // ASSERT_NE returns from this lambda, not from the test. It keeps the lines below
                // from using a null box.
                ASSERT_NE(box, nullptr) << time;
                EXPECT_EQ(box->GetText(), WString("Falsche Zeit!"));
                // \xFC is the single byte for the u umlaut in Latin-1. A hex escape runs on over
                // every hex digit that follows, which works here because r and l are none; before
                // a letter from a to f the literal would have to be split.
                EXPECT_EQ(box->MessageLabel()->GetText(),
                          WString("Der Wert f\xFCr die Spielzeit ist ung\xFCltig!"));
                EXPECT_TRUE(w.GetVisible());
                p.System().PressKey(*box, WKey::Enter);
            },
            [time, &windows](StartWindowProgram& p, StartWindow& w) {
                EXPECT_EQ(w.GetActivePopup(), nullptr) << time;
                EXPECT_EQ(w.textb_1->GetText(), WString("90")) << time;
                EXPECT_TRUE(w.GetVisible());
                windows = p.System().WindowsCreated();
            },
        });
        // The start window, the splash and the message box: no playing field.
        EXPECT_EQ(windows, 3) << time;
    }
}

// Enter and Alt+S press Start, wherever the focus is: a refused time shows it.
TEST(HandlersTest, EnterAndAltSPressStart) {
    // The cast gives both entries the type unsigned, because a braced list needs one element type.
    // 0 stands for Enter without a modifier, the other value for Alt with S.
    for (const unsigned alt : {0u, static_cast<unsigned>(WModAlt)}) {
        bool refused = false;
        WithStartWindow({
            [](StartWindowProgram& p, StartWindow& w) { TypeTime(p, w, "29"); },
            [alt](StartWindowProgram& p, StartWindow& w) {
                // The focus is still in the time box here, not on the button. As 29 is refused, a
                // press of Start shows up as a message box and no game has to be played or left.
                p.System().PressKey(w, alt ? WLetterKey('S') : WKey::Enter, alt);
            },
            [&refused](StartWindowProgram& p, StartWindow& w) {
                auto* box = dynamic_cast<WMessageBox*>(w.GetActivePopup());
                refused = box != nullptr;
                // Without a box there is nothing to close, and the expectation after the run
                // reports it.
                if (box)
                    p.System().PressKey(*box, WKey::Enter);
            },
        });
        EXPECT_TRUE(refused) << (alt ? "Alt+S" : "Enter");
    }
}

TEST(HandlersTest, HighscoreShowsTheTableOverTheStartWindow) {
    WithStartWindow({
        [](StartWindowProgram& p, StartWindow& w) { ClickOn(p, *w.cb_3); },
        [](StartWindowProgram& p, StartWindow& w) {
            EXPECT_TRUE(w.dlg_high->IsCreated());
            EXPECT_EQ(w.GetActivePopup(), static_cast<WForm*>(w.dlg_high));
            EXPECT_TRUE(w.GetVisible());
            p.System().PressCloseBox(*w.dlg_high);
        },
        [](StartWindowProgram&, StartWindow& w) {
            // Closing destroys the window of dlg_high but not the object, which can still be asked
            // whether it is created.
            EXPECT_FALSE(w.dlg_high->IsCreated());
            EXPECT_TRUE(w.IsCreated());
        },
    });
}

// Whether the high-score file is there when the start window is destroyed.
struct FileProbe {
    WString path;
    bool existedAtDestroy = false;
    // Runs as a handler of the start window's DestroyEvent, so it looks for the file while the
    // window is going, not after Run has returned. A file written later than that counts as
    // missing.
    bool Destroyed(WObject*, WEventData*) {
        existedAtDestroy = std::filesystem::exists(path.GetText());
        return false;
    }
};

TEST(HandlersTest, BeendenEscapeAndTheCloseBoxWriteTheFileBeforeTheProgramEnds) {
    const std::vector<std::pair<std::string, StartWindowStep>> ways = {
        {"Beenden", [](StartWindowProgram& p, StartWindow& w) { ClickOn(p, *w.cb_2); }},
        {"Escape",
         [](StartWindowProgram& p, StartWindow& w) { p.System().PressKey(w, WKey::Escape); }},
        {"close box", [](StartWindowProgram& p, StartWindow& w) { p.System().PressCloseBox(w); }},
    };
    for (const auto& way : ways) {
        // Declared before the system and the program, so it is destroyed after them and the
        // pointer held by DestroyEvent stays valid for as long as the window can use it.
        FileProbe probe;
        probe.path = WFilePath(GetExecutablePath()).GetDirectory() + "kobalwig.hsc";
        HeadlessSystem system;
        StartWindowProgram program(system);
        program.ClickSplashAway();
        system.Script().WhenIdle([&] {
            // A file left by an earlier run would satisfy the probe without having been written
            // now. It is removed when the window is already up, so a file found at the destruction
            // was written during the closing.
            std::remove(probe.path.GetText());
            program.Window()->DestroyEvent.Attach(&probe, &FileProbe::Destroyed);
            way.second(program, *program.Window());
        });
        EXPECT_EQ(program.Run(), 0) << way.first;
        EXPECT_TRUE(probe.existedAtDestroy) << way.first;
        EXPECT_FALSE(system.Script().WatchdogFired()) << way.first;
    }
}

// The pointing hand, cursor 100 of the program.
bool IsHand(const WCursorImage& shown) {
    WCursorImage hand;
    EXPECT_TRUE(ParseCursorImage(WModule::Program().Find(WResourceType::GroupCursor, 100), hand));
    // The two masks decide; no other member of the cursor image is compared.
    return shown.andMask == hand.andMask && shown.xorMask == hand.xorMask;
}

// The hand over the three links, the arrow over the rest of the window; over the
// window itself the picture's edges count as outside.
TEST(HandlersTest, ThePointerIsTheHandOverTheLinksAndTheArrowElsewhere) {
    struct Point {
        const char* where;
        int x, y;
        bool hand;
    };
    std::vector<Point> points;
    std::vector<std::pair<std::string, bool>> shown;
    WithStartWindow(StartWindowStep{[&points](StartWindowProgram&, StartWindow& w) {
        // The layout is read from a live window in a first run, and the runs below reuse its
        // coordinates.
        const WRect l10 = w.label_10->GetRectangle();
        const WRect l12 = w.label_12->GetRectangle();
        const WRect p4 = w.pictb_4->GetRectangle();
        // A rectangle ends just before x + w: with x 10 and w 50, column 59 is the last inside and
        // 60 the first outside. The points right of and below pictb_4 sit exactly on that first
        // outside column and row.
        points = {
            {"label_10", l10.x + l10.w / 2, l10.y + l10.h / 2, true},
            {"settings", 5, 5, false},
            {"label_12", l12.x + 3, l12.y + 3, true},
            {"credits", p4.x + p4.w + 20, p4.y + 10, false},
            {"pictb_4", p4.x + p4.w / 2, p4.y + p4.h / 2, true},
            {"right of pictb_4", p4.x + p4.w, p4.y + p4.h / 2, false},
            {"pictb_4 corner", p4.x + 1, p4.y + 1, true},
            {"below pictb_4", p4.x + 5, p4.y + p4.h, false},
        };
    }});
    for (const Point& point : points) {
        WithStartWindow({
            [point](StartWindowProgram& p, StartWindow& w) {
                // The pointer is first put at one fixed spot, so that every point is reached by a
                // move from the same place.
                p.System().MoveMouse(w, 300, 5);
                p.System().MoveMouse(w, point.x, point.y);
            },
            [point, &shown](StartWindowProgram& p, StartWindow&) {
                const WCursorImage* now = p.System().ShownCursor();
                // A null cursor stands for the arrow. This line admits the arrow or the hand and
                // nothing else; which of them is right is checked after the runs.
                EXPECT_TRUE(now == nullptr || IsHand(*now)) << point.where;
                shown.emplace_back(point.where, now != nullptr && IsHand(*now));
            },
        });
    }
    // Guards the indexing below: a run that noted nothing would leave shown shorter than points.
    ASSERT_EQ(shown.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(shown[i].second, points[i].hand) << points[i].where;
}

}  // namespace

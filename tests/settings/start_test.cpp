/*
 * Presses Start with different settings and checks what the playing field receives, then plays
 * whole games to see when the high-score window follows. StartAndLeave attaches Handed to the
 * field's CreateEvent before the set-up steps run, so the values are caught as the game's window
 * is made, and leaves the game after half a second. PlayOneGame starts from a high-score file that
 * WriteTable has to write beforehand and returns what it saw as an Ending. Both queue their
 * actions on the script first; nothing happens until Run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/Spiel.h"
#include "highscore/high.h"
#include "tests/settings/StartWindowProgram.h"
#include "w/core/WFilePath.h"
#include "w/system/WExecutable.h"
#include "w/window/WCheckBox.h"
#include "w/window/WCommandButton.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"
#include "w/window/WSlider.h"
#include "w/window/WTextBox.h"

namespace {

// What the playing field was handed, as its window is made: this runs before the
// field's own create code.
struct Handed {
    int games = 0;
    std::int32_t probability = 0;
    std::int32_t stayTime = 0;
    std::int32_t playTime = 0;
    bool professional = false;
    bool twentyFourHours = false;
    bool table = false;
    // Starts as true, so that a run in which no game began fails the check that the window was
    // hidden.
    bool startWindowVisible = true;
    // Has to be set before the event can fire, because Created reads the field through it.
    StartWindow* window = nullptr;

    bool Created(WObject*, WEventData*) {
        const Spiel& field = *window->dlg_spiel;
        ++games;
        probability = field.probability;
        stayTime = field.stayTime;
        playTime = field.playTime;
        professional = field.professional;
        twentyFourHours = field.twentyFourHours;
        // Compares addresses: the field has to work on the start window's own table, not on a copy
        // of it.
        table = field.highScores == &window->highScoreTable;
        startWindowVisible = window->GetVisible();
        return false;
    }
};

// Empties the time box and types `text` into it.
void TypeTime(StartWindowProgram& p, StartWindow& w, const std::string& text) {
    ClickOn(p, *w.textb_1);
    // End puts the caret behind the text, and six Backspaces then clear up to six characters. The
    // box has to have the focus first, which is what the click is for.
    p.System().PressKey(w, WKey::End);
    for (int i = 0; i < 6; ++i)
        p.System().PressKey(w, WKey::Backspace);
    p.System().Type(w, text);
}

// Runs the set-up steps, presses Start and leaves the field with Escape at once.
Handed StartAndLeave(const std::vector<StartWindowStep>& setUp) {
    HeadlessSystem system;
    StartWindowProgram program(system);
    Handed handed;
    program.ClickSplashAway();
    system.Script().WhenIdle([&] {
        handed.window = program.Window();
        handed.window->dlg_spiel->CreateEvent.Attach(&handed, &Handed::Created);
    });
    // The steps are held by reference into setUp, which is valid because Run finishes before this
    // function returns.
    for (const StartWindowStep& step : setUp)
        system.Script().WhenIdle([&program, &step] { step(program, *program.Window()); });
    // The game's timers keep the program busy: Escape comes at a time, not when idle.
    system.Script().WhenIdle([&] {
        ClickOn(program, *program.Window()->cb_1);
        system.Script().After(500, [&] {
            StartWindow& w = *program.Window();
            // Without a game, Escape would go to a window that does not exist. The assertion
            // leaves this callback, and the step queued next still closes the start window, so the
            // run can end.
            ASSERT_TRUE(w.dlg_spiel->IsCreated()) << "no game started";
            system.PressKey(*w.dlg_spiel, WKey::Escape);
        });
    });
    system.Script().WhenIdle([&] {
        StartWindow& w = *program.Window();
        EXPECT_FALSE(w.dlg_spiel->IsCreated());
        EXPECT_TRUE(w.GetVisible()) << "the start window is not back";
        EXPECT_EQ(w.GetActivePopup(), nullptr) << "a window opened after a game left early";
        system.PressCloseBox(w);
    });
    EXPECT_EQ(program.Run(), 0);
    EXPECT_FALSE(system.Script().WatchdogFired());
    return handed;
}

StartWindowStep Typed(const std::string& time) {
    // The text is captured by copy, because the step runs long after the argument of Typed has
    // gone.
    return [time](StartWindowProgram& p, StartWindow& w) { TypeTime(p, w, time); };
}

// A pointer to member names the box without a window. It is applied to the window that exists when
// the step runs, so one table of cases serves several runs.
StartWindowStep Clicked(WCheckBox* StartWindow::*box) {
    return [box](StartWindowProgram& p, StartWindow& w) {
        const WRect r = (w.*box)->GetRectangle();
        p.System().Click(w, r.x + 6, r.y + r.h / 2);
    };
}

StartWindowStep SliderKey(WKey key) {
    return [key](StartWindowProgram& p, StartWindow& w) {
        // The click may move the thumb. That does no harm with Home and End, the keys used here,
        // as they go to an end of the range from any position.
        ClickOn(p, *w.slider_1);
        p.System().PressKey(w, key);
    };
}

TEST(StartTest, AcceptedPlayTimesStartAGameWithTheirValue) {
    struct Case {
        std::string typed;
        std::int32_t playTime;
    };
    // 30 and 120 are the limits themselves and are accepted. The number is read from the start of
    // the text: a leading blank or plus sign is allowed, and what follows the digits is dropped,
    // so "45abc" gives 45.
    for (const Case& c : std::vector<Case>{
             {"30", 30}, {"120", 120}, {"45abc", 45}, {" 60", 60}, {"+60", 60}, {"90", 90}}) {
        const Handed handed = StartAndLeave({Typed(c.typed)});
        EXPECT_EQ(handed.games, 1) << c.typed;
        EXPECT_EQ(handed.playTime, c.playTime) << c.typed;
        EXPECT_FALSE(handed.startWindowVisible) << "the start window stays during the game";
        EXPECT_TRUE(handed.table);
    }
}

TEST(StartTest, TheTwentyFourHourGameStartsWhateverTheBoxHeld) {
    // With the 24-hour box unchecked these texts would be refused with a message. Checking it
    // after typing lets the game start all the same.
    for (const std::string typed : {"abc", "", "5", "99999999999"}) {
        const Handed handed = StartAndLeave({Typed(typed), Clicked(&StartWindow::checkbox_5)});
        EXPECT_EQ(handed.games, 1) << typed;
        EXPECT_TRUE(handed.twentyFourHours);
        EXPECT_FALSE(handed.professional);
    }
}

TEST(StartTest, TheSettingsReachTheField) {
    struct Case {
        const char* what;
        std::vector<StartWindowStep> setUp;
        std::int32_t probability, stayTime;
        bool professional, twentyFourHours;
    };
    // The stay time is twice the track bar's position: 300 at the start gives 600, Home at 100
    // gives 200 and End at 400 gives 800. The last case shows that the two modes do not exclude
    // each other.
    const std::vector<Case> cases = {
        {"as it opens", {}, 80, 600, false, false},
        {"schnell", {SliderKey(WKey::Home)}, 80, 200, false, false},
        {"langsam", {SliderKey(WKey::End)}, 80, 800, false, false},
        {"50%", {Clicked(&StartWindow::checkbox_2)}, 50, 600, false, false},
        {"20%", {Clicked(&StartWindow::checkbox_3)}, 20, 600, false, false},
        {"80% again",
         {Clicked(&StartWindow::checkbox_3), Clicked(&StartWindow::checkbox_1)},
         80,
         600,
         false,
         false},
        {"both modes",
         {Clicked(&StartWindow::checkbox_4), Clicked(&StartWindow::checkbox_5)},
         80,
         600,
         true,
         true},
    };
    for (const Case& c : cases) {
        const Handed handed = StartAndLeave(c.setUp);
        EXPECT_EQ(handed.games, 1) << c.what;
        EXPECT_EQ(handed.probability, c.probability) << c.what;
        EXPECT_EQ(handed.stayTime, c.stayTime) << c.what;
        EXPECT_EQ(handed.professional, c.professional) << c.what;
        EXPECT_EQ(handed.twentyFourHours, c.twentyFourHours) << c.what;
    }
}

// A high-score file of nine places that all score `points`.
void WriteTable(int points) {
    // The file lies beside the executable, where the program looks for it. It has to be written
    // before the program is built, or the game would meet another table.
    const WString path = WFilePath(GetExecutablePath()).GetDirectory() + "kobalwig.hsc";
    std::ofstream file(path.GetText(), std::ios::binary | std::ios::trunc);
    for (int place = 1; place <= 9; ++place) {
        const std::string name = "platz " + std::to_string(place);
        const std::string score = std::to_string(points) + " punkte";
        // The size plus one writes the closing zero byte as well, which separates the texts. Place
        // 1 with 0 points becomes "platz 1" in 8 bytes and "0 punkte" in 9.
        file.write(name.c_str(), static_cast<std::streamsize>(name.size() + 1));
        file.write(score.c_str(), static_cast<std::streamsize>(score.size() + 1));
    }
}

// The high-score window is noted twice: after the game played to its end, and after the second
// one, left early.
struct Ending {
    int score = 0;
    bool highScoreWindow = false;
    std::string placeOne;
    bool highScoreWindowAfterEscape = false;
};

// A whole 30-second game on the virtual clock. With `shoot`, every figure to shoot is
// shot as soon as it shows. After the result (and the name, if asked), what follows;
// then a second game, left with Escape at once, and what follows that.
Ending PlayOneGame(bool shoot) {
    HeadlessSystem system;
    StartWindowProgram program(system);
    Ending ending;
    program.ClickSplashAway();
    system.Script().WhenIdle([&] {
        StartWindow& w = *program.Window();
        TypeTime(program, w, "30");
        ClickOn(program, *w.cb_1);
        if (!shoot)
            return;
        // Looks at the field every 50 ms, up to 44,950 ms after Start. That is well beyond the 30
        // seconds of play, so the end of the game is covered too.
        for (std::uint64_t t = 50; t < 45'000; t += 50) {
            system.Script().After(t, [&program, &system] {
                Spiel* field = program.Window()->dlg_spiel;
                // Shots that come before the field exists, while there is nothing to shoot, or
                // once the result box is open do nothing.
                if (!field->IsCreated() || !field->shootMe || field->GetActivePopup())
                    return;
                for (WControl* control : field->Controls()) {
                    if (control->GetName() == WString("pictb_1") && control->GetVisible()) {
                        const WRect r = control->GetRectangle();
                        system.Click(*field, r.x + r.w / 2, r.y + r.h / 2);
                    }
                }
            });
        }
    });
    system.Script().WhenIdle([&] {
        Spiel* field = program.Window()->dlg_spiel;
        // The score is read before the result box is closed, while the field is still up.
        ending.score = field->score;
        auto* box = dynamic_cast<WMessageBox*>(field->GetActivePopup());
        ASSERT_NE(box, nullptr) << "no result at the end of the game";
        system.PressKey(*box, WKey::Enter);
    });
    system.Script().WhenIdle([&] {
        StartWindow& w = *program.Window();
        // A field still open after the result is asking for a name. If the score did not enter the
        // table, the field has already closed and this step does nothing.
        if (w.dlg_spiel->IsCreated()) {
            WForm* entry = w.dlg_spiel->GetActivePopup();
            ASSERT_NE(entry, nullptr);
            system.Type(*entry, "Testerin");
            system.PressKey(*entry, WKey::Enter);
        }
    });
    system.Script().WhenIdle([&] {
        StartWindow& w = *program.Window();
        EXPECT_TRUE(w.GetVisible());
        ending.highScoreWindow = w.GetActivePopup() == static_cast<WForm*>(w.dlg_high);
        ending.placeOne = std::string(w.highScoreTable.GetNameLine(1).View());
        // The window has to go before the next step can click Start, and before the last step
        // looks for a popup.
        if (ending.highScoreWindow)
            system.PressCloseBox(*w.dlg_high);
    });
    system.Script().WhenIdle([&] {
        ClickOn(program, *program.Window()->cb_1);
        system.Script().After(500,
                              [&] { system.PressKey(*program.Window()->dlg_spiel, WKey::Escape); });
    });
    system.Script().WhenIdle([&] {
        StartWindow& w = *program.Window();
        EXPECT_FALSE(w.dlg_spiel->IsCreated());
        // Any popup counts here, not just the high-score window.
        ending.highScoreWindowAfterEscape = w.GetActivePopup() != nullptr;
        system.PressCloseBox(w);
    });
    EXPECT_EQ(program.Run(), 0);
    EXPECT_FALSE(system.Script().WatchdogFired());
    return ending;
}

TEST(StartTest, TheHighScoreWindowFollowsAGameThatEnteredTheTableAndNoOther) {
    // With nine places at 0 points, a single hit is enough for place one, so the typed name has to
    // appear there.
    WriteTable(0);
    const Ending ending = PlayOneGame(true);
    EXPECT_GT(ending.score, 0);
    EXPECT_TRUE(ending.highScoreWindow);
    EXPECT_NE(ending.placeOne.find("Testerin"), std::string::npos) << ending.placeOne;
    EXPECT_FALSE(ending.highScoreWindowAfterEscape);
}

TEST(StartTest, NoHighScoreWindowFollowsAGameThatDidNot) {
    // Without a shot the score stays 0, far below the 9999 of the last place.
    WriteTable(9999);
    const Ending ending = PlayOneGame(false);
    EXPECT_EQ(ending.score, 0);
    EXPECT_FALSE(ending.highScoreWindow);
    EXPECT_FALSE(ending.highScoreWindowAfterEscape);
}

}  // namespace

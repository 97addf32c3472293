/*
 * Moves the pointer from the maker's picture directly onto one control after another, all in a
 * single run of the start window, and checks the cursor shown. Each case adds three steps: go to
 * the picture, go to the control, read the cursor. ShownCursor gives null for the arrow, so the
 * checks compare with null and do not look at the image itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/settings/StartWindowProgram.h"
#include "w/window/WCheckBox.h"
#include "w/window/WCommandButton.h"
#include "w/window/WGroupBox.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"
#include "w/window/WSlider.h"
#include "w/window/WTextBox.h"
#include "w/window/WUpDown.h"

namespace {

struct Case {
    const char* what;
    // A function instead of a pointer, because the table is built before there is a window; the
    // control is looked up when its step runs.
    WControl* (*control)(StartWindow&);
    bool hand;
};

// From the maker's picture straight onto each kind of control: the hand stays only over
// the links; everywhere else the arrow shows at once, without crossing bare area first.
TEST(PointerTest, FromTheMakersPictureStraightOntoEachKindOfControl) {
    const std::vector<Case> cases = {
        {"the Start button", [](StartWindow& w) -> WControl* { return w.cb_1; }, false},
        {"the Highscore button", [](StartWindow& w) -> WControl* { return w.cb_3; }, false},
        {"a check box", [](StartWindow& w) -> WControl* { return w.checkbox_2; }, false},
        {"the professional box", [](StartWindow& w) -> WControl* { return w.checkbox_4; }, false},
        {"the track bar", [](StartWindow& w) -> WControl* { return w.slider_1; }, false},
        {"the time box", [](StartWindow& w) -> WControl* { return w.textb_1; }, false},
        {"its arrows", [](StartWindow& w) -> WControl* { return w.updown_1; }, false},
        {"a label", [](StartWindow& w) -> WControl* { return w.label_3; }, false},
        {"the version line", [](StartWindow& w) -> WControl* { return w.label_13; }, false},
        {"a figure's picture", [](StartWindow& w) -> WControl* { return w.pictb_2; }, false},
        {"the logo", [](StartWindow& w) -> WControl* { return w.pictb_3; }, false},
        {"the maker's name", [](StartWindow& w) -> WControl* { return w.label_10; }, true},
        {"the studio's credit", [](StartWindow& w) -> WControl* { return w.label_12; }, true},
    };
    const auto moveTo = [](StartWindowProgram& p, StartWindow& w, const WControl& control) {
        const WRect r = control.GetRectangle();
        p.System().MoveMouse(w, r.x + r.w / 2, r.y + r.h / 2);
    };
    std::vector<StartWindowStep> steps;
    for (const Case& c : cases) {
        // The steps refer to the elements of cases and to moveTo, not to copies. Both have to live
        // until WithStartWindow returns.
        steps.push_back([&](StartWindowProgram& p, StartWindow& w) { moveTo(p, w, *w.pictb_4); });
        steps.push_back([&](StartWindowProgram& p, StartWindow& w) {
            // Proves that the hand was showing before the move. Otherwise an arrow over the
            // control could be one that had never changed.
            EXPECT_NE(p.System().ShownCursor(), nullptr) << "over the maker's picture";
            moveTo(p, w, *c.control(w));
        });
        steps.push_back([&](StartWindowProgram& p, StartWindow&) {
            EXPECT_EQ(p.System().ShownCursor() != nullptr, c.hand) << c.what;
        });
    }
    // Bare client area, between the group boxes, gives the arrow too.
    steps.push_back([&](StartWindowProgram& p, StartWindow& w) { moveTo(p, w, *w.pictb_4); });
    steps.push_back([](StartWindowProgram& p, StartWindow& w) {
        // Two pixels beyond the right edge of the first group box.
        p.System().MoveMouse(w, w.groupb_1->GetRectangle().Right() + 2, 100);
    });
    steps.push_back([](StartWindowProgram& p, StartWindow&) {
        EXPECT_EQ(p.System().ShownCursor(), nullptr) << "bare client area";
    });
    WithStartWindow(steps);
}

}  // namespace

/*
 * Feeds mouse and key input to a bench form and checks how its buttons, focus, up-down arrows,
 * track bar, check box, label, picture and tooltips respond. Most tests are table rows with an
 * action that OnBench runs first and an expected state that its second step compares. Where the
 * state between two inputs matters, a test queues its own idle steps on the system's script, runs
 * the form with RunInProgram and closes it in the last step. Delays run on the script's virtual
 * clock, and the expected numbers rest on the bench's starting values, such as the first focus on
 * `start`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/w/window/ControlBench.h"
#include "w/window/WTextPainter.h"
#include "w/window/WToolTip.h"

namespace {

using Act = std::function<void(ControlBench&, HeadlessSystem&)>;

// Taken from the control's current rectangle, so call it again after the control moves or changes
// its size. Halves are rounded down.
WPoint Centre(const WControl& c) {
    const WRect r = c.GetRectangle();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void ClickOn(HeadlessSystem& system, ControlBench& bench, const WControl& c) {
    const WPoint p = Centre(c);
    system.Click(bench, p.x, p.y);
}

// Presses `c`, drags off it to the form's corner and, with `back`, over it again, then
// lets go there.
void DragOff(HeadlessSystem& system, ControlBench& bench, const WControl& c, bool back) {
    const WPoint p = Centre(c);
    // The button is let go where the mouse was last moved to: over the control with `back`,
    // otherwise at 1, 1, which must lie outside `c`.
    const WPoint end = back ? p : WPoint{1, 1};
    system.PressButton(bench, p.x, p.y);
    system.MoveMouse(bench, 1, 1);
    if (back)
        system.MoveMouse(bench, p.x, p.y);
    system.ReleaseButton(bench, end.x, end.y);
}

// Presses the keys one after the other, each with the same modifiers. Mixed modifiers need
// separate calls.
void Keys(HeadlessSystem& system, ControlBench& bench, std::vector<WKey> keys, unsigned mods = 0) {
    for (WKey key : keys)
        system.PressKey(bench, key, mods);
}

// --- Buttons and the dialog keys -------------------------------------------------------

struct ButtonCase {
    const char* what;
    Act act;
    // How many clicks each control must have raised by the end. All three are compared, so a click
    // that lands on the wrong control fails too.
    int start, quit, mode;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.what;
}

class ButtonTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonTest, RaisesTheRightClicks) {
    const ButtonCase& c = GetParam();
    OnBench(c.act, [&](ControlBench& bench) {
        EXPECT_EQ(bench.startClicks, c.start);
        EXPECT_EQ(bench.quitClicks, c.quit);
        EXPECT_EQ(bench.modeClicks, c.mode);
        // A click on `quit` is only counted here; the form must still exist after it.
        EXPECT_TRUE(bench.IsCreated());
    });
}

// The last argument returns `what` unchanged as the test's name, so these strings must be unique
// and hold only letters, digits and underscores. The same goes for the other tables below. `start`
// has the focus at first, which is why Space alone clicks it.
INSTANTIATE_TEST_SUITE_P(
    Controls, ButtonTest,
    testing::Values(ButtonCase{"ClickOnAButton", [](auto& b, auto& s) { ClickOn(s, b, b.start); },
                               1, 0, 0},
                    ButtonCase{"EnterPressesTheDefault",
                               [](auto& b, auto& s) { Keys(s, b, {WKey::Enter}); }, 1, 0, 0},
                    ButtonCase{"EscapePressesTheCancelButton",
                               [](auto& b, auto& s) { Keys(s, b, {WKey::Escape}); }, 0, 1, 0},
                    ButtonCase{"EnterPressesTheFocusedButtonInstead",
                               [](auto& b, auto& s) {
                                   // Tab moves the focus from `start` to `quit`, so Enter clicks
                                   // `quit` once and the default button not at all.
                                   Keys(s, b, {WKey::Tab, WKey::Enter});
                               },
                               0, 1, 0},
                    ButtonCase{"AltLetterPressesItsButton",
                               [](auto& b, auto& s) {
                                   // Both keys go out with Alt held and without a Tab before them:
                                   // one click for `start`, one for `quit`.
                                   Keys(s, b, {WLetterKey('B'), WLetterKey('S')}, WModAlt);
                               },
                               1, 1, 0},
                    ButtonCase{"SpacePressesTheFocusedOne",
                               [](auto& b, auto& s) { Keys(s, b, {WKey::Space}); }, 1, 0, 0},
                    ButtonCase{"APressReleasedElsewhereIsNoClick",
                               [](auto& b, auto& s) { DragOff(s, b, b.start, false); }, 0, 0, 0},
                    ButtonCase{"APressDraggedOffAndBackClicks",
                               [](auto& b, auto& s) { DragOff(s, b, b.start, true); }, 1, 0, 0},
                    ButtonCase{"ADisabledButtonIgnoresEverything",
                               [](auto& b, auto& s) {
                                   // Disabled before any input arrives. Enter must not press the
                                   // disabled default, nor pass to another button, so all three
                                   // counts stay 0.
                                   b.start.SetEnabled(false);
                                   ClickOn(s, b, b.start);
                                   Keys(s, b, {WKey::Enter});
                               },
                               0, 0, 0}),
    [](const testing::TestParamInfo<ButtonCase>& param) { return std::string(param.param.what); });

TEST(ButtonLookTest, APushedButtonLooksPushedWhileHeldAndReleasedAfter) {
    OnBench(
        [](ControlBench& b, HeadlessSystem& s) {
            const WPoint p = Centre(b.start);
            // There is no release here, so the second step sees the button while it is still held.
            s.PressButton(b, p.x, p.y);
        },
        [](ControlBench& b) {
            EXPECT_TRUE(b.start.GetHighlighted());
            // The pixel is read from the canvas, so the pushed look has to be painted first.
            b.PaintNow();
            // Pressed: the outer ring turns dark at the top left.
            const WRect r = b.start.GetRectangle();
            // The OR sets the top byte, since the canvas pixel is compared together with its
            // opaque alpha.
            EXPECT_EQ(b.Canvas().PixelAt(r.x + 1, r.y + 5), 0xFF000000u | WSysColor::DarkShadow);
            b.start.SetHighlighted(false);
            EXPECT_FALSE(b.start.GetHighlighted());
        });
}

// Looks at the button between inputs, which the single action of OnBench cannot do. Each input is
// a separate idle step, and each step after the first records the look before it sends its own
// input. Five steps thus give four looks: pressed true, dragged off false, back over it true,
// released false. The fifth step only closes the form, which ends the run.
TEST(ButtonLookTest, AHeldPressLooksPushedOnlyWhileTheMouseIsOverTheButton) {
    HeadlessSystem system;
    ControlBench b;
    std::vector<bool> looks;
    // Each step sees the look that the input of the step before left.
    const std::vector<std::function<void(WPoint)>> steps = {
        [&](WPoint p) { system.PressButton(b, p.x, p.y); },
        [&](WPoint) { system.MoveMouse(b, 1, 1); },
        [&](WPoint p) { system.MoveMouse(b, p.x, p.y); },
        [&](WPoint p) { system.ReleaseButton(b, p.x, p.y); },
        [&](WPoint) { system.PressCloseBox(b); },
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
        system.Script().WhenIdle([&, i] {
            if (i > 0)
                looks.push_back(b.start.GetHighlighted());
            // The centre is worked out when the step runs, not when it is queued.
            steps[i](Centre(b.start));
        });
    RunInProgram(system, [&] { b.Run(); });
    // A fired watchdog would mean that the script did not bring the form to its end by itself.
    EXPECT_FALSE(system.Script().WatchdogFired());
    EXPECT_EQ(looks, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(b.startClicks, 1);
}

// --- Focus and tab order ----------------------------------------------------------------

struct FocusCase {
    const char* what;
    Act act;
    // A function rather than a pointer, because the table is built before there is a bench. It
    // picks the control from the bench that the test is running.
    std::function<WControl*(ControlBench&)> expected;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.what;
}

class FocusTest : public testing::TestWithParam<FocusCase> {};

// Comparing addresses tells apart controls of the same type, and a null focus fails as well.
TEST_P(FocusTest, LandsOnTheRightControl) {
    OnBench(GetParam().act,
            [&](ControlBench& bench) { EXPECT_EQ(bench.GetFocus(), GetParam().expected(bench)); });
}

// The rows fix the order `start`, `quit`, `mode`, then `start` again. The text box takes the focus
// from a click but is not among the stops that Tab visits, and a click on the arrows leaves the
// focus where it was.
INSTANTIATE_TEST_SUITE_P(
    Controls, FocusTest,
    testing::Values(
        FocusCase{"TheFirstTabStopStarts", [](auto&, auto&) {}, [](auto& b) { return &b.start; }},
        FocusCase{"TabVisitsTheTabStopsInStackingOrder",
                  [](auto& b, auto& s) {
                      // From `start`, the first Tab reaches `quit` and the second `mode`.
                      Keys(s, b, {WKey::Tab, WKey::Tab});
                  },
                  [](auto& b) { return &b.mode; }},
        FocusCase{"TabWrapsAroundAndSkipsControlsWithoutATabStop",
                  [](auto& b, auto& s) {
                      // One Tab more than there are stops after `start`, so the third has to wrap
                      // around.
                      Keys(s, b, {WKey::Tab, WKey::Tab, WKey::Tab});
                  },
                  [](auto& b) { return &b.start; }},
        FocusCase{"ShiftTabGoesBack", [](auto& b, auto& s) { Keys(s, b, {WKey::Tab}, WModShift); },
                  [](auto& b) { return &b.mode; }},
        FocusCase{"ADisabledControlIsSkipped",
                  [](auto& b, auto& s) {
                      // With `quit` disabled, a single Tab from `start` must land on `mode`.
                      b.quit.SetEnabled(false);
                      Keys(s, b, {WKey::Tab});
                  },
                  [](auto& b) { return &b.mode; }},
        FocusCase{"AClickFocusesTheTextBox", [](auto& b, auto& s) { ClickOn(s, b, b.time); },
                  [](auto& b) { return &b.time; }},
        FocusCase{"AClickOnTheArrowsLeavesTheFocus",
                  [](auto& b, auto& s) { ClickOn(s, b, b.arrows); },
                  [](auto& b) { return &b.start; }}),
    [](const testing::TestParamInfo<FocusCase>& param) { return std::string(param.param.what); });

// --- Up-down arrows and their partner box ------------------------------------------------

struct UpDownCase {
    const char* what;
    // The position set before the action runs; the partner box shows it too, which is why the rows
    // that clear the box delete two digits for 90.
    int from;
    Act act;
    const char* shown;
};

void PrintTo(const UpDownCase& c, std::ostream* os) {
    *os << c.what;
}

class UpDownTest : public testing::TestWithParam<UpDownCase> {};

TEST_P(UpDownTest, StepsAndWritesThePartner) {
    const UpDownCase& c = GetParam();
    OnBench(
        [&](ControlBench& b, HeadlessSystem& s) {
            // Set first, so that the action starts from a known value and not from the bench's
            // own.
            b.arrows.SetPosition(c.from);
            c.act(b, s);
        },
        [&](ControlBench& b) {
            // The result is read from the partner box and not from the arrows, so a step that
            // failed to write the partner would show.
            EXPECT_EQ(std::string(b.time.GetText().View()), c.shown);
            // The arrows may overlap their partner by at most two pixels in width.
            EXPECT_FALSE(b.arrows.GetRectangle().Intersect(b.time.GetRectangle()).w > 2);
        });
}

void ClickArrow(HeadlessSystem& s, ControlBench& b, bool up) {
    const WRect r = b.arrows.GetRectangle();
    // The upper arrow is hit near the top edge and the lower one near the bottom edge, well away
    // from the border between the two.
    s.Click(b, r.x + r.w / 2, up ? r.y + 2 : r.Bottom() - 3);
}

// Presses the upper arrow and lets it go `ms` later on the virtual clock.
void HoldUpArrow(HeadlessSystem& s, ControlBench& b, std::uint64_t ms) {
    const WRect r = b.arrows.GetRectangle();
    const int x = r.x + r.w / 2;
    const int y = r.y + 2;
    s.PressButton(b, x, y);
    // The release is queued and not sent at once, so the repeat can run in between. `x` and `y`
    // are copied because this function has returned by then; the system and the bench must still
    // exist.
    s.Script().After(ms, [&s, &b, x, y] { s.ReleaseButton(b, x, y); });
}

// The range is 30 to 120 and wraps at both ends. A hold of 950 ms steps at the press and then at
// 500, 600, 700, 800 and 900 ms: six steps, 90 to 96. A hold of 450 ms ends before the first
// repeat and leaves 91.
INSTANTIATE_TEST_SUITE_P(
    Controls, UpDownTest,
    testing::Values(
        UpDownCase{"UpStepsByOne", 90, [](auto& b, auto& s) { ClickArrow(s, b, true); }, "91"},
        UpDownCase{"DownStepsByOne", 90, [](auto& b, auto& s) { ClickArrow(s, b, false); }, "89"},
        UpDownCase{"UpFromTheTopWrapsToTheBottom", 120,
                   [](auto& b, auto& s) { ClickArrow(s, b, true); }, "30"},
        UpDownCase{"DownFromTheBottomWrapsToTheTop", 30,
                   [](auto& b, auto& s) { ClickArrow(s, b, false); }, "120"},
        UpDownCase{"ArrowKeysStepWhileThePartnerHasTheFocus", 90,
                   [](auto& b, auto& s) {
                       ClickOn(s, b, b.time);
                       // Up, up, down, up: 91, 92, 91, 92.
                       Keys(s, b, {WKey::Up, WKey::Up, WKey::Down, WKey::Up});
                   },
                   "92"},
        UpDownCase{"AHeldArrowRepeatsAfterHalfASecondTenTimesASecond", 90,
                   [](auto& b, auto& s) { HoldUpArrow(s, b, 950); }, "96"},
        UpDownCase{"ABriefPressStepsOnce", 90, [](auto& b, auto& s) { HoldUpArrow(s, b, 450); },
                   "91"},
        UpDownCase{"ArrowKeysDoNothingWithTheFocusElsewhere", 90,
                   [](auto& b, auto& s) { Keys(s, b, {WKey::Up}); }, "90"},
        UpDownCase{"AStepStartsFromWhatWasTypedIntoThePartner", 90,
                   [](auto& b, auto& s) {
                       ClickOn(s, b, b.time);
                       // Two backspaces from the end remove "90". The typed "119" then counts as
                       // the start: the first Up gives 120, the second wraps to 30. Stepping from
                       // the old position would end at 92.
                       Keys(s, b, {WKey::End, WKey::Backspace, WKey::Backspace});
                       s.Type(b, "119");
                       Keys(s, b, {WKey::Up, WKey::Up});
                   },
                   "30"},
        UpDownCase{"AStepFromAnEmptyPartnerStartsFromThePosition", 90,
                   [](auto& b, auto& s) {
                       ClickOn(s, b, b.time);
                       // The emptied box holds no number, so the step falls back on the position,
                       // still 90, and shows 91.
                       Keys(s, b, {WKey::End, WKey::Backspace, WKey::Backspace, WKey::Up});
                   },
                   "91"}),
    [](const testing::TestParamInfo<UpDownCase>& param) { return std::string(param.param.what); });

// --- Track bar ----------------------------------------------------------------------------

struct SliderCase {
    const char* what;
    Act act;
    // The position at each scroll event, in order. An input that changes nothing adds no entry.
    std::vector<int> scrolls;
};

void PrintTo(const SliderCase& c, std::ostream* os) {
    *os << c.what;
}

class SliderTest : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderTest, RaisesScrollEventAtEachNewPosition) {
    OnBench([&](ControlBench& b, HeadlessSystem& s) { GetParam().act(b, s); },
            [&](ControlBench& b) {
                EXPECT_EQ(b.scrolls, GetParam().scrolls);
                // An empty list has no last element, so back() is called only when events are
                // expected. The bar's position must agree with the last event.
                if (!GetParam().scrolls.empty()) {
                    EXPECT_EQ(b.speed.GetPosition(), GetParam().scrolls.back());
                }
            });
}

// Focuses the bar without mouse input, since a click beside the thumb would itself raise a scroll
// event.
void Focus(ControlBench& b) {
    b.speed.SetFocus();
}

// The offsets in `dx` count from the point of the press, not from the previous move. `dx` must not
// be empty, because the release uses its last entry.
void Drag(HeadlessSystem& s, ControlBench& b, std::vector<int> dx) {
    const WRect thumb = b.speed.ThumbRectangle();
    const int x = thumb.x + thumb.w / 2;
    const int y = thumb.y + thumb.h / 2;
    s.PressButton(b, x, y);
    for (int d : dx)
        s.MoveMouse(b, x + d, y + 30);
    s.ReleaseButton(b, x + dx.back(), y);
}

// The bar starts at 300, runs from 100 to 400 and has a page of 20. Unlike the arrows it stops at
// its ends.
INSTANTIATE_TEST_SUITE_P(
    Controls, SliderTest,
    testing::Values(
        SliderCase{"ArrowKeysStepByOne",
                   [](auto& b, auto& s) {
                       Focus(b);
                       Keys(s, b, {WKey::Right, WKey::Down, WKey::Left, WKey::Up, WKey::Up});
                   },
                   {301, 302, 301, 300, 299}},
        SliderCase{"PageKeysStepByThePageSize",
                   [](auto& b, auto& s) {
                       Focus(b);
                       Keys(s, b, {WKey::PageDown, WKey::PageUp, WKey::PageUp});
                   },
                   {320, 300, 280}},
        SliderCase{"HomeAndEndGoToTheEnds",
                   [](auto& b, auto& s) {
                       Focus(b);
                       // The second End finds the bar at 400 already and raises nothing, so three
                       // keys give two events.
                       Keys(s, b, {WKey::End, WKey::End, WKey::Home});
                   },
                   {400, 100}},
        SliderCase{"AClickBesideTheThumbMovesAPageTowardsIt",
                   [](auto& b, auto& s) {
                       const WRect r = b.speed.GetRectangle();
                       // Left of the thumb: 300 goes to 280. The two clicks near the right end
                       // then go up by a page each, to 300 and 320, without jumping to the mouse.
                       s.Click(b, r.x + 10, r.y + r.h / 2);
                       s.Click(b, r.Right() - 10, r.y + r.h / 2);
                       s.Click(b, r.Right() - 10, r.y + r.h / 2);
                   },
                   {280, 300, 320}},
        SliderCase{"DraggingTheThumbFollowsTheMouseToTheEnd",
                   [](auto& b, auto& s) {
                       // The offset 0 moves only downwards and raises nothing; 500 goes past the
                       // end and is held at 400. The release at the same place adds no event.
                       Drag(s, b, {0, 500});
                   },
                   {400}},
        SliderCase{"DraggingBackToTheStart",
                   [](auto& b, auto& s) {
                       // Far to the left stops at 100. Returning to the point of the press brings
                       // back exactly 300, so running past the end does not shift the grip.
                       Drag(s, b, {-500, 0});
                   },
                   {100, 300}},
        SliderCase{"AThumbTakenAtItsEdgeStaysUntilTheMouseMovesAlong",
                   [](auto& b, auto& s) {
                       const WRect thumb = b.speed.ThumbRectangle();
                       const int y = thumb.y + thumb.h / 2;
                       // Taken one pixel inside the left edge. If the thumb centred itself on the
                       // mouse, this press or the move straight down would change the position and
                       // raise an event.
                       s.PressButton(b, thumb.x + 1, y);
                       s.MoveMouse(b, thumb.x + 1, y + 30);
                       s.ReleaseButton(b, thumb.x + 1, y + 30);
                   },
                   {}},
        SliderCase{"KeysDoNothingWithoutTheFocus",
                   [](auto& b, auto& s) { Keys(s, b, {WKey::Right}); },
                   {}}),
    [](const testing::TestParamInfo<SliderCase>& param) { return std::string(param.param.what); });

// --- Check box ---------------------------------------------------------------------------

struct CheckCase {
    const char* what;
    Act act;
    // The state and the click count are separate expectations, because setting the state from code
    // changes the first and must leave the second at 0.
    bool checked;
    int clicks;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckBoxTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckBoxTest, TogglesItselfBeforeTheClick) {
    OnBench(GetParam().act, [&](ControlBench& b) {
        EXPECT_EQ(b.mode.GetChecked(), GetParam().checked);
        EXPECT_EQ(b.modeClicks, GetParam().clicks);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CheckBoxTest,
    testing::Values(
        CheckCase{"AClickChecks", [](auto& b, auto& s) { ClickOn(s, b, b.mode); }, true, 1},
        CheckCase{"TwoClicksUncheck",
                  [](auto& b, auto& s) {
                      // Each click toggles, so two end unchecked, yet both are counted.
                      ClickOn(s, b, b.mode);
                      ClickOn(s, b, b.mode);
                  },
                  false, 2},
        CheckCase{"SpaceToggles",
                  [](auto& b, auto& s) {
                      // Two Tabs lead from `start` over `quit` to the check box, and only then
                      // does Space reach it.
                      Keys(s, b, {WKey::Tab, WKey::Tab});
                      Keys(s, b, {WKey::Space});
                  },
                  true, 1},
        CheckCase{"AltLetterToggles",
                  [](auto& b, auto& s) { Keys(s, b, {WLetterKey('M')}, WModAlt); }, true, 1},
        CheckCase{"SettingItRaisesNoClick", [](auto& b, auto&) { b.mode.SetChecked(true); }, true,
                  0},
        CheckCase{"APressDraggedOffAndBackChecks",
                  [](auto& b, auto& s) { DragOff(s, b, b.mode, true); }, true, 1},
        CheckCase{"APressReleasedElsewhereLeavesIt",
                  [](auto& b, auto& s) { DragOff(s, b, b.mode, false); }, false, 0}),
    [](const testing::TestParamInfo<CheckCase>& param) { return std::string(param.param.what); });

// --- Hit testing, auto-size, tooltips -----------------------------------------------------

TEST(HitTestTest, TheFrontControlGetsTheMouseWhereTwoOverlap) {
    OnBench(
        [](ControlBench& b, HeadlessSystem& s) {
            ClickOn(s, b, b.label);  // inside both: the label is in front
            const WRect p = b.picture.GetRectangle();
            s.Click(b, p.x + 1, p.Bottom() - 2);  // the picture alone
        },
        [](ControlBench& b) {
            // One press each: the click on the label must not reach the picture behind it.
            EXPECT_EQ(b.labelDowns, 1);
            EXPECT_EQ(b.pictureDowns, 1);
            // With the picture brought to the front, the same point inside the label must find the
            // picture.
            b.SetStackingOrder({&b.picture});
            const WPoint c = Centre(b.label);
            EXPECT_EQ(b.ControlAt(c.x, c.y), &b.picture);
        });
}

TEST(AutoSizeTest, ALabelTakesTheSizeOfItsTextAndKeepsItsCorner) {
    OnBench([](ControlBench&, HeadlessSystem&) {},
            [](ControlBench& b) {
                // A copy, because the label's own rectangle changes below and its old corner is
                // still needed.
                const WRect before = b.label.GetRectangle();
                b.label.SetAutoSize(true);
                const WSize text = WTextPainter::Measure(b.label.GetFont(), "vorne", true);
                EXPECT_EQ(b.label.GetRectangle(), (WRect{before.x, before.y, text.w, text.h}));
                // Auto-size stays on, so the new font and the longer text must resize the label
                // without another call. The expected size is measured only after both changes.
                b.label.SetFont("14.MS Sans Serif");
                b.label.SetText("viel weiter vorne");
                const WSize big =
                    WTextPainter::Measure(b.label.GetFont(), "viel weiter vorne", true);
                EXPECT_EQ(b.label.GetRectangle(), (WRect{before.x, before.y, big.w, big.h}));
                // One value per pixel, 35 for 7 by 5. Auto-size is on before the bitmap is set, so
                // setting it has to give the picture that size.
                std::vector<std::uint32_t> pixels(7 * 5, 0xFF00FF00u);
                b.picture.SetAutoSize(true);
                b.picture.SetBitmap(WBitmap::FromPixels(7, 5, pixels));
                EXPECT_EQ(b.picture.GetWidth(), 7);
                EXPECT_EQ(b.picture.GetHeight(), 5);
            });
}

TEST(ToolTipTest, AppearsAfterTheMouseRestsOverTheControlAndGoesOnAPress) {
    OnBench(
        [&](ControlBench& b, HeadlessSystem& s) {
            b.picture.SetToolTip("Schie\xDF auf mich!");
            const WRect p = b.picture.GetRectangle();
            s.MoveMouse(b, p.x + 2, p.Bottom() - 3);
            // 100 ms before the delay is over the tip must still be hidden. This check runs later
            // on the virtual clock, while the second step finds the tip shown.
            s.Script().After(WToolTip::kDelayMs - 100,
                             [&b] { EXPECT_FALSE(b.ToolTip()->IsShown()); });
        },
        [&](ControlBench& b) {
            ASSERT_TRUE(b.ToolTip()->IsShown());
            EXPECT_EQ(b.ToolTip()->GetText(), WString("Schie\xDF auf mich!"));
            EXPECT_TRUE(CapturePng(b, "tooltip.png"));
        });
}

// Where the mouse rests, and the tip that shows after the delay.
struct TipCase {
    const char* what;
    // A plain function pointer, which a lambda without captures converts to. The lambdas name
    // their return type, since without it they would return the control by value.
    WControl& (*control)(ControlBench&);
    WPoint (*at)(const WRect& control);  // in the form's client area
    bool above;                          // the tip above the pointer, out of room below
};

void PrintTo(const TipCase& c, std::ostream* os) {
    *os << c.what;
}

class ToolTipPlaceTest : public testing::TestWithParam<TipCase> {};

// The tip is drawn into the window's own pixels, so wherever the mouse rests it must lie
// wholly inside them: below the pointer where there is room, above it at the bottom,
// pushed left at the right edge. A button pressed takes it away.
TEST_P(ToolTipPlaceTest, StaysInsideTheWindowAndGoesOnAPress) {
    const TipCase& c = GetParam();
    HeadlessSystem system;
    ControlBench bench;
    // Set by the first step and used by the two after it, so it has to live outside them.
    WPoint at;
    system.Script().WhenIdle([&] {
        WControl& control = c.control(bench);
        control.SetToolTip("Schie\xDF auf mich!");
        at = c.at(control.GetRectangle());
        system.MoveMouse(bench, at.x, at.y);
    });
    system.Script().WhenIdle([&] {
        // A failure here leaves only this step. The next one still closes the form, so the run
        // ends.
        ASSERT_TRUE(bench.ToolTip()->IsShown());
        const WRect tip = bench.ToolTip()->GetRectangle();
        const WRect client = bench.GetClientRect();
        // The part of the tip inside the client area equals the whole tip only if nothing sticks
        // out.
        EXPECT_EQ(tip.Intersect({0, 0, client.w, client.h}), tip)
            << tip.x << "," << tip.y << " " << tip.w << "x" << tip.h << " in " << client.w << "x"
            << client.h;
        // The two checks are not mere opposites. A tip from 10 to 30 with the pointer at 20 is
        // neither above nor below it, and fails one of them whichever way `above` is set.
        EXPECT_EQ(tip.Bottom() <= at.y, c.above) << tip.y << " for the pointer at " << at.y;
        EXPECT_EQ(tip.y > at.y, !c.above) << tip.y << " for the pointer at " << at.y;
        system.PressButton(bench, at.x, at.y);
    });
    system.Script().WhenIdle([&] {
        // Checked while the button is still down, so it is the press that hides the tip and not
        // the release.
        EXPECT_FALSE(bench.ToolTip()->IsShown());
        system.ReleaseButton(bench, at.x, at.y);
        system.PressCloseBox(bench);
    });
    RunInProgram(system, [&] { bench.Run(); });
    EXPECT_FALSE(system.Script().WatchdogFired());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ToolTipPlaceTest,
    testing::Values(
        TipCase{"BelowThePointer", [](ControlBench& b) -> WControl& { return b.picture; },
                [](const WRect& r) {
                    // Near the top of the picture there is room below the pointer.
                    return WPoint{r.x + 2, r.y + 2};
                },
                false},
        TipCase{"AboveItAtTheBottom", [](ControlBench& b) -> WControl& { return b.picture; },
                [](const WRect& r) {
                    // The same picture, but near its lower edge: the window has too little room
                    // left below, so the tip goes above.
                    return WPoint{r.x + 2, r.Bottom() - 2};
                },
                true},
        TipCase{"PushedLeftAtTheRightEdge", [](ControlBench& b) -> WControl& { return b.speed; },
                [](const WRect& r) {
                    // Two pixels from the bar's right edge a tip starting at the pointer would
                    // leave the window. It has to move left and still stay below.
                    return WPoint{r.Right() - 2, r.y + 2};
                },
                false}),
    [](const testing::TestParamInfo<TipCase>& param) { return std::string(param.param.what); });

}  // namespace

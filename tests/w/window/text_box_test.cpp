#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/w/window/ControlBench.h"

namespace {

struct SelectionCase {
    // Serves as the test's name and as part of the picture's file name, so it must be unique and
    // made of letters and digits.
    const char* what;
    std::function<void(ControlBench&, HeadlessSystem&)> act;
    const char* text;
    // An empty string means that nothing is selected, wherever the caret stands.
    const char* selected;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.what;
}

// Clicks the middle of the box. The caret's exact place then depends on the width of the text, so
// cases that need a known place press Home or End next.
void ClickInto(ControlBench& b, HeadlessSystem& s) {
    const WRect r = b.time.GetRectangle();
    s.Click(b, r.x + r.w / 2, r.y + r.h / 2);
}

void Press(ControlBench& b, HeadlessSystem& s, WKey key, unsigned mods = 0) {
    s.PressKey(b, key, mods);
}

class SelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTest, EditsWhatIsSelected) {
    const SelectionCase& c = GetParam();
    OnBench([&](ControlBench& b, HeadlessSystem& s) { c.act(b, s); },
            [&](ControlBench& b) {
                EXPECT_EQ(b.time.GetText(), WString(c.text));
                EXPECT_EQ(b.time.GetSelectedText(), WString(c.selected));
                EXPECT_TRUE(CapturePng(b, std::string("text-box-") + c.what + ".png"));
            });
}

INSTANTIATE_TEST_SUITE_P(
    TextBox, SelectionTest,
    testing::Values(SelectionCase{"GainingTheFocusSelectsEverything",
                                  [](auto& b, auto&) { b.SetFocus(&b.time); }, "90", "90"},
                    SelectionCase{"AClickPutsTheCaretWithoutSelecting",
                                  [](auto& b, auto& s) { ClickInto(b, s); }, "90", ""},
                    SelectionCase{"TypingReplacesTheSelection",
                                  [](auto& b, auto& s) {
                                      ClickInto(b, s);
                                      Press(b, s, WKey::End);
                                      Press(b, s, WKey::Home, WModShift);
                                      s.Type(b, "45");
                                  },
                                  "45", ""},
                    SelectionCase{"BackspaceDeletesTheSelectionOnly",
                                  [](auto& b, auto& s) {
                                      ClickInto(b, s);
                                      Press(b, s, WKey::End);
                                      Press(b, s, WKey::Left, WModShift);
                                      Press(b, s, WKey::Backspace);
                                  },
                                  "9", ""},
                    SelectionCase{"DeleteDeletesTheSelectionOnly",
                                  [](auto& b, auto& s) {
                                      ClickInto(b, s);
                                      Press(b, s, WKey::Home);
                                      Press(b, s, WKey::Right, WModShift);
                                      Press(b, s, WKey::Delete);
                                  },
                                  "0", ""},
                    SelectionCase{"APlainArrowEndsTheSelection",
                                  [](auto& b, auto& s) {
                                      ClickInto(b, s);
                                      Press(b, s, WKey::End);
                                      Press(b, s, WKey::Home, WModShift);
                                      Press(b, s, WKey::Right);
                                      s.Type(b, "5");
                                  },
                                  "950", ""},
                    SelectionCase{"TheLimitCountsTheSelectionAsRoom",
                                  [](auto& b, auto& s) {
                                      b.time.SetLimit(2);
                                      ClickInto(b, s);
                                      Press(b, s, WKey::End);
                                      Press(b, s, WKey::Home, WModShift);
                                      s.Type(b, "123");
                                  },
                                  "12", ""},
                    SelectionCase{"MovingTheMouseOverItWithoutAButtonSelectsNothing",
                                  [](auto& b, auto& s) {
                                      ClickInto(b, s);
                                      const WRect r = b.time.GetRectangle();
                                      s.MoveMouse(b, r.x + 2, r.y + r.h / 2);
                                      s.MoveMouse(b, r.Right() - 2, r.y + r.h / 2);
                                  },
                                  "90", ""},
                    SelectionCase{"ShiftAndAClickStretchTheSelectionToTheClick",
                                  [](auto& b, auto& s) {
                                      ClickInto(b, s);
                                      Press(b, s, WKey::End);
                                      const WRect r = b.time.GetRectangle();
                                      s.PressButton(b, r.x + 2, r.y + r.h / 2, WMouseButton::Left,
                                                    WModShift);
                                      s.ReleaseButton(b, r.x + 2, r.y + r.h / 2);
                                  },
                                  "90", "90"},
                    SelectionCase{"DeleteAtTheEndDeletesNothing",
                                  [](auto& b, auto& s) {
                                      ClickInto(b, s);
                                      Press(b, s, WKey::End);
                                      Press(b, s, WKey::Delete);
                                  },
                                  "90", ""},
                    SelectionCase{"BackspaceAtTheStartDeletesNothing",
                                  [](auto& b, auto& s) {
                                      ClickInto(b, s);
                                      Press(b, s, WKey::Home);
                                      Press(b, s, WKey::Backspace);
                                  },
                                  "90", ""},
                    SelectionCase{"DraggingAcrossTheTextSelectsIt",
                                  [](auto& b, auto& s) {
                                      const WRect r = b.time.GetRectangle();
                                      const int y = r.y + r.h / 2;
                                      s.PressButton(b, r.x + 2, y);
                                      s.MoveMouse(b, r.Right() - 2, y);
                                      s.ReleaseButton(b, r.Right() - 2, y);
                                  },
                                  "90", "90"}),
    [](const testing::TestParamInfo<SelectionCase>& param) {
        return std::string(param.param.what);
    });

// The pixels inside the time box's edge.
std::vector<std::uint32_t> InsideOfTheBox(const ControlBench& b) {
    const WRect r = b.time.GetRectangle();
    std::vector<std::uint32_t> pixels;
    for (int y = r.y + 2; y < r.Bottom() - 2; ++y) {
        for (int x = r.x + 2; x < r.Right() - 2; ++x)
            pixels.push_back(b.Canvas().PixelAt(x, y));
    }
    return pixels;
}

// A text longer than the box scrolls with the caret: the character just typed at the end
// shows, and after Home the one at the start. Each is told by the box's picture with a
// "2" and with a "7" in that place: the pictures differ only where it is in view.
TEST(TextBoxScrollTest, TheCaretKeepsItsCharacterInView) {
    HeadlessSystem system;
    ControlBench bench;
    std::vector<std::uint32_t> end2, end7, start2, start7;
    const auto step = [&](std::function<void()> act) { system.Script().WhenIdle(std::move(act)); };
    step([&] {
        bench.SetFocus(&bench.time);
        system.Type(bench, "11111111111111112");
    });
    step([&] {
        end2 = InsideOfTheBox(bench);
        system.PressKey(bench, WKey::Backspace);
        system.Type(bench, "7");
    });
    step([&] {
        end7 = InsideOfTheBox(bench);
        system.PressKey(bench, WKey::Home);
        system.Type(bench, "2");
        system.PressKey(bench, WKey::Home);
    });
    step([&] {
        start2 = InsideOfTheBox(bench);
        system.PressKey(bench, WKey::Delete);
        system.Type(bench, "7");
        system.PressKey(bench, WKey::Home);
    });
    step([&] {
        start7 = InsideOfTheBox(bench);
        EXPECT_EQ(bench.time.GetText(), WString("711111111111111117"));
        system.PressCloseBox(bench);
    });
    RunInProgram(system, [&] { bench.Run(); });
    EXPECT_FALSE(system.Script().WatchdogFired());
    ASSERT_FALSE(end2.empty());
    EXPECT_NE(end2, end7) << "the end of the text is out of view";
    EXPECT_NE(start2, start7) << "the start of the text is out of view";
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "tests/w/window/ControlBench.h"

namespace {

struct SelectionCase {
    const char* what;
    std::function<void(ControlBench&, HeadlessSystem&)> act;
    const char* text;
    const char* selected;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.what;
}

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

}  // namespace

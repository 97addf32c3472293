#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/settings/StartWindowProgram.h"
#include "tests/support/TextFit.h"
#include "w/window/WCheckBox.h"
#include "w/window/WCommandButton.h"
#include "w/window/WGroupBox.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"
#include "w/window/WSlider.h"
#include "w/window/WTextBox.h"
#include "w/window/WUpDown.h"

namespace {

// Dialog units of 8-point MS Sans Serif to pixels: 6 x 13 base units, and Win32's
// MulDiv, which rounds halves up.
int PxX(int units) {
    return (units * 6 * 2 + 4) / 8;
}
int PxY(int units) {
    return (units * 13 * 2 + 8) / 16;
}

// Client pixels of a template item's place.
WRect Pixels(const WDialogItem& item) {
    return {PxX(item.x), PxY(item.y), PxX(item.cx), PxY(item.cy)};
}

WRect TemplatePlace(const WForm& form, int item) {
    const WDialogItem* found = form.FindTemplateItem(item);
    EXPECT_NE(found, nullptr) << item;
    return found ? Pixels(*found) : WRect{};
}

std::map<std::string, WControl*> ByName(const WForm& form) {
    std::map<std::string, WControl*> controls;
    for (WControl* control : form.Controls())
        controls[std::string(control->GetName().View())] = control;
    return controls;
}

std::string ControlName(const WForm& form, int item) {
    for (const WControl* control : form.Controls()) {
        if (control->GetId() == item)
            return std::string(control->GetName().View());
    }
    return {};
}

// The controls that the window's own code moves after building (the time box and its
// arrows, the figures and their captions), each checked on its own below.
const std::set<std::string> kMovedByTheWindow = {"textb_1", "updown_1", "pictb_1",
                                                 "pictb_2", "label_7",  "label_8"};

// Every other control stands where its template item puts it: at its place, or, when it
// sizes itself to its content, at its place's top-left corner.
TEST(StartWindowTest, EveryControlIsWhereItsTemplateItemPutsIt) {
    WithStartWindow([](StartWindowProgram&, StartWindow& window) {
        for (const WControl* control : window.Controls()) {
            const std::string name(control->GetName().View());
            EXPECT_TRUE(control->GetVisible()) << name;
            if (kMovedByTheWindow.count(name))
                continue;
            const WRect want = TemplatePlace(window, control->GetId());
            const WRect got = control->GetRectangle();
            EXPECT_EQ(got.x, want.x) << name;
            EXPECT_EQ(got.y, want.y) << name;
            if (!control->GetAutoSize()) {
                EXPECT_EQ(got.w, want.w) << name;
                EXPECT_EQ(got.h, want.h) << name;
            }
        }
    });
}

// The arrows sit on the right end of the box's place, which gives up their width.
TEST(StartWindowTest, TheArrowsTakeTheRightEndOfTheTimeBox) {
    WithStartWindow([](StartWindowProgram&, StartWindow& window) {
        const WRect box = TemplatePlace(window, window.textb_1->GetId());
        const WRect arrows = TemplatePlace(window, window.updown_1->GetId());
        const WRect textb = window.textb_1->GetRectangle();
        const WRect updown = window.updown_1->GetRectangle();
        EXPECT_EQ(textb.x, box.x);
        EXPECT_EQ(textb.y, box.y);
        EXPECT_EQ(textb.h, box.h);
        EXPECT_EQ(updown.x + updown.w, box.x + box.w);
        EXPECT_EQ(updown.w, arrows.w);
        EXPECT_EQ(updown.y, box.y);
        EXPECT_EQ(updown.h, box.h);
        EXPECT_LT(textb.x + textb.w, box.x + box.w);
    });
}

TEST(StartWindowTest, TheFiguresStandAtTheEndsWithTheirCaptionsBelow) {
    WithStartWindow([](StartWindowProgram&, StartWindow& window) {
        const WRect h3 = window.pictb_1->GetRectangle();
        const WRect s3 = window.pictb_2->GetRectangle();
        const int groupWidth = window.groupb_1->GetWidth();
        EXPECT_EQ(h3, (WRect{10, PxY(165), 68, 80}));
        EXPECT_EQ(s3, (WRect{groupWidth - 54 - 10, PxY(165), 54, 80}));
        const WRect label7 = window.label_7->GetRectangle();
        const WRect label8 = window.label_8->GetRectangle();
        EXPECT_EQ(label7.x, 12);
        EXPECT_EQ(label7.y, h3.y + h3.h);
        EXPECT_EQ(label8.x, s3.x - 2);
        EXPECT_EQ(label8.y, s3.y + s3.h);
        EXPECT_EQ(label8.w, PxX(40));  // not auto-sized
        EXPECT_EQ(window.pictb_4->GetRectangle(), (WRect{PxX(195), PxY(160), 230, 75}));
        EXPECT_EQ(window.pictb_3->GetBitmap().GetWidth(), 224);
        EXPECT_EQ(window.pictb_3->GetBitmap().GetHeight(), 99);
    });
}

TEST(StartWindowTest, ItOpensWithTheGivenChoices) {
    WithStartWindow([](StartWindowProgram&, StartWindow& window) {
        EXPECT_TRUE(window.GetVisible());
        EXPECT_TRUE(window.checkbox_1->GetChecked());
        EXPECT_FALSE(window.checkbox_2->GetChecked());
        EXPECT_FALSE(window.checkbox_3->GetChecked());
        EXPECT_FALSE(window.checkbox_4->GetChecked());
        EXPECT_FALSE(window.checkbox_5->GetChecked());
        EXPECT_EQ(window.textb_1->GetText(), WString("90"));
        EXPECT_EQ(window.textb_1->GetLimit(), 0);
        EXPECT_EQ(window.updown_1->GetBuddy(), window.textb_1);
        EXPECT_EQ(window.updown_1->GetLow(), 30);
        EXPECT_EQ(window.updown_1->GetHigh(), 120);
        EXPECT_EQ(window.updown_1->GetPosition(), 90);
        EXPECT_EQ(window.slider_1->GetLow(), 100);
        EXPECT_EQ(window.slider_1->GetHigh(), 400);
        EXPECT_EQ(window.slider_1->GetPosition(), 300);
        EXPECT_EQ(window.slider_1->GetPageSize(), 20);
        EXPECT_EQ(window.label_speed->GetText(), WString("300"));
        EXPECT_EQ(window.GetDefaultButton(), window.cb_1);
        EXPECT_EQ(window.GetCancelButton(), window.cb_2);
        for (WCommandButton* button : {window.cb_1, window.cb_2, window.cb_3})
            EXPECT_FALSE(button->GetHighlighted());
        EXPECT_EQ(window.pictb_1->GetToolTip(), WString("Schie\xDF auf mich!"));
        EXPECT_EQ(window.pictb_2->GetToolTip(), WString("Schie\xDF nicht auf mich!"));
        EXPECT_EQ(window.pictb_4->GetToolTip(), WString("Junge junge, wirre Weste!"));
        const std::map<std::string, WControl*> controls = ByName(window);
        const WFontSpec bold = WParseFontDescription("8.MS Sans Serif.Bold");
        EXPECT_EQ(controls.at("label_9")->GetFont(), bold);
        EXPECT_EQ(controls.at("label_11")->GetFont(), bold);
        EXPECT_EQ(window.GetFont(), WParseFontDescription("8.MS Sans Serif"));
        for (const char* navy : {"label_10", "label_12", "label_13"})
            EXPECT_EQ(controls.at(navy)->GetForeColor(), WRgb(0, 0, 128)) << navy;
        EXPECT_EQ(controls.at("label_13")->GetText(), WString("(Version 1.2  |  15.09.2006)"));
    });
}

// Tab goes round the tab stops of the template in item order, and never reaches the
// time box, its arrows or the track bar.
TEST(StartWindowTest, TabVisitsTheTabStopsInItemOrder) {
    std::vector<std::string> visited;
    std::vector<std::string> cycle;
    std::vector<StartWindowStep> steps;
    steps.push_back([&cycle](StartWindowProgram&, StartWindow& window) {
        for (const WDialogItem& item : window.Template().items) {
            if (item.style & 0x00010000u)  // WS_TABSTOP
                cycle.push_back(ControlName(window, item.id));
        }
    });
    // Enough presses for the cycle twice and more, up to 20 tab stops.
    for (int i = 0; i < 41; ++i) {
        steps.push_back([&visited](StartWindowProgram& program, StartWindow& window) {
            if (const WControl* focus = window.GetFocus())
                visited.emplace_back(focus->GetName().View());
            program.System().PressKey(window, WKey::Tab);
        });
    }
    WithStartWindow(steps);
    ASSERT_GE(cycle.size(), 2u);
    const std::size_t rounds = 2 * cycle.size();
    ASSERT_GE(visited.size(), rounds);
    // Wherever the focus starts, the last stops are the cycle twice.
    const std::size_t first = visited.size() - rounds;
    const auto start = std::find(cycle.begin(), cycle.end(), visited[first]);
    ASSERT_NE(start, cycle.end()) << visited[first];
    const std::size_t offset = static_cast<std::size_t>(start - cycle.begin());
    for (std::size_t i = 0; i < rounds; ++i)
        EXPECT_EQ(visited[first + i], cycle[(offset + i) % cycle.size()]) << i;
    for (const char* never : {"textb_1", "updown_1", "slider_1"})
        EXPECT_EQ(std::count(visited.begin(), visited.end(), never), 0) << never;
}

// The pictures of the README; each must show what the window is made of.
TEST(StartWindowTest, TheSplashAndTheStartWindowAreCaptured) {
    HeadlessSystem system;
    StartWindowProgram program(system);
    system.Script().WhenIdle([&] {
        Splash& splash = *program.Window()->dlg_splash;
        EXPECT_TRUE(CapturePng(splash, "splash.png"));
        // The photograph fills the window: no grey face is left at its corners.
        EXPECT_NE(splash.Canvas().PixelAt(349, 399), 0xFFC0C0C0u);
        system.Click(splash, 10, 10);
    });
    system.Script().WhenIdle([&] {
        StartWindow& window = *program.Window();
        EXPECT_TRUE(CapturePng(window, "start-window.png"));
        // "Glumm bleibt" is wider in any face with Arial's widths than the 35 units
        // its box was drawn with; it may run on until 1 px before the time box.
        const int bleibt = window.textb_1->GetLeft() - 1 - window.label_3->GetLeft();
        EXPECT_EQ(TextsThatDoNotFit(window, {{"label_3", bleibt}}), std::vector<std::string>{});
        // The face colour, and the first figure's picture over it.
        EXPECT_EQ(window.Canvas().PixelAt(5, 5), 0xFFC0C0C0u);
        const WRect h3 = window.pictb_1->GetRectangle();
        EXPECT_NE(window.Canvas().PixelAt(h3.x + h3.w / 2, h3.y + h3.h / 2), 0xFFC0C0C0u);
        system.PressCloseBox(window);
    });
    EXPECT_EQ(program.Run(), 0);
}

// On a screen of twice the density everything keeps its place in the program's pixels
// and shows at twice the size: the pictures enlarged, the text drawn at twice its size.
TEST(StartWindowTest, AtScaleTwoTheWindowsShowAtTwiceTheirSize) {
    HeadlessSystem system(1'700'000'000'000, WScale{2});
    system.SetScreen({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
    StartWindowProgram program(system);
    system.Script().WhenIdle([&] {
        Splash& splash = *program.Window()->dlg_splash;
        EXPECT_TRUE(CapturePng(splash, "splash-192dpi.png"));
        EXPECT_EQ(splash.Canvas().DeviceWidth(), 2 * splash.GetWidth());
        system.Click(splash, 10, 10);
    });
    system.Script().WhenIdle([&] {
        StartWindow& window = *program.Window();
        EXPECT_TRUE(CapturePng(window, "start-window-192dpi.png"));
        EXPECT_EQ(window.GetWidth(), 539);
        EXPECT_EQ(window.GetHeight(), 382);
        const WCanvas& canvas = window.Canvas();
        EXPECT_EQ(canvas.DeviceWidth(), 1078);
        EXPECT_EQ(canvas.DeviceHeight(), 764);
        // The figure to shoot, 136 x 160 on the screen: every one of its pixels a square
        // of four device pixels, inside the one-pixel edge of its box.
        const WRect h3 = window.pictb_1->GetRectangle();
        const WBitmap& picture = window.pictb_1->GetBitmap();
        ASSERT_EQ(picture.GetWidth(), 68);
        ASSERT_EQ(h3.w, 68);
        int differing = 0;
        for (int y = 2; y < 158; ++y) {
            for (int x = 2; x < 134; ++x) {
                const std::uint32_t shown = canvas.DevicePixelAt(2 * h3.x + x, 2 * h3.y + y);
                differing += shown != (picture.GetPixel(x / 2, y / 2) | 0xFF000000u);
            }
        }
        EXPECT_EQ(differing, 0);
        // A click in the middle of a control still hits it.
        const WRect box = window.checkbox_2->GetRectangle();
        system.Click(window, box.x + box.w / 2, box.y + box.h / 2);
    });
    system.Script().WhenIdle([&] {
        StartWindow& window = *program.Window();
        EXPECT_TRUE(window.checkbox_2->GetChecked());
        system.PressCloseBox(window);
    });
    EXPECT_EQ(program.Run(), 0);
}

}  // namespace

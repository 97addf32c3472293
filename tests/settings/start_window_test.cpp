#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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

// How a control ends up relative to its template place.
enum class Place {
    Exact,     // exactly the template's rectangle
    Corner,    // the template's top-left corner; auto-size gives the size
    Computed,  // moved by the window's own code, checked on its own
};

struct Item {
    const char* name;
    int id;
    int x, y, w, h;
    Place place;
};

// The template of the start window as the form designer laid it out.
const std::vector<Item> kItems = {
    {"groupb_1", 101, 1, 1, 184, 160, Place::Exact},
    {"label_1", 102, 15, 19, 158, 8, Place::Corner},
    {"checkbox_1", 103, 17, 29, 27, 12, Place::Corner},
    {"checkbox_2", 104, 66, 29, 27, 12, Place::Corner},
    {"checkbox_3", 105, 116, 29, 27, 12, Place::Corner},
    {"frame_1", 106, 10, 15, 165, 30, Place::Exact},
    {"label_2", 107, 15, 51, 67, 8, Place::Corner},
    {"frame_2", 108, 10, 48, 165, 37, Place::Exact},
    {"label_3", 109, 16, 94, 35, 8, Place::Corner},
    {"label_4", 110, 94, 94, 65, 8, Place::Corner},
    {"textb_1", 111, 56, 92, 32, 13, Place::Computed},
    {"frame_3", 112, 10, 88, 165, 21, Place::Exact},
    {"updown_1", 113, 86, 92, 11, 13, Place::Computed},
    {"cb_1", 114, 70, 165, 45, 13, Place::Exact},
    {"slider_1", 115, 15, 60, 155, 15, Place::Exact},
    {"label_5", 116, 15, 73, 22, 8, Place::Corner},
    {"label_6", 117, 140, 73, 26, 8, Place::Corner},
    {"label_speed", 119, 85, 73, 12, 8, Place::Corner},
    {"pictb_1", 120, 5, 165, 48, 40, Place::Computed},
    {"pictb_2", 121, 135, 165, 48, 40, Place::Computed},
    {"cb_3", 122, 70, 185, 45, 13, Place::Exact},
    {"cb_2", 123, 70, 205, 45, 13, Place::Exact},
    {"label_7", 124, 10, 210, 39, 8, Place::Computed},
    {"label_8", 125, 145, 210, 40, 20, Place::Computed},
    {"groupb_2", 126, 190, 1, 165, 211, Place::Exact},
    {"pictb_3", 127, 200, 12, 149, 61, Place::Exact},
    {"label_9", 128, 195, 87, 156, 10, Place::Exact},
    {"label_10", 129, 195, 101, 155, 8, Place::Exact},
    {"label_11", 130, 195, 124, 156, 8, Place::Exact},
    {"label_12", 131, 195, 138, 155, 8, Place::Exact},
    {"frame_4", 132, 195, 155, 155, 1, Place::Exact},
    {"pictb_4", 133, 195, 160, 48, 40, Place::Corner},
    {"label_13", 136, 190, 223, 165, 8, Place::Exact},
    {"frame_5", 137, 10, 112, 165, 21, Place::Exact},
    {"checkbox_4", 138, 15, 117, 154, 12, Place::Corner},
    {"frame_6", 139, 10, 136, 165, 21, Place::Exact},
    {"checkbox_5", 140, 15, 141, 110, 12, Place::Corner},
};

WRect Pixels(const Item& item) {
    return {PxX(item.x), PxY(item.y), PxX(item.w), PxY(item.h)};
}

std::map<std::string, WControl*> ByName(const WForm& form) {
    std::map<std::string, WControl*> controls;
    for (WControl* control : form.Controls())
        controls[std::string(control->GetName().View())] = control;
    return controls;
}

TEST(StartWindowTest, EveryControlIsBoundNamedAndWhereTheTemplatePutsIt) {
    WithStartWindow([](StartWindowProgram&, StartWindow& window) {
        const std::map<std::string, WControl*> controls = ByName(window);
        ASSERT_EQ(window.Controls().size(), 37u);
        ASSERT_EQ(controls.size(), 37u);
        for (const Item& item : kItems) {
            const auto found = controls.find(item.name);
            ASSERT_NE(found, controls.end()) << item.name;
            const WControl& control = *found->second;
            EXPECT_EQ(control.GetId(), item.id) << item.name;
            EXPECT_TRUE(control.GetVisible()) << item.name;
            const WRect want = Pixels(item);
            const WRect got = control.GetRectangle();
            if (item.place == Place::Computed)
                continue;
            EXPECT_EQ(got.x, want.x) << item.name;
            EXPECT_EQ(got.y, want.y) << item.name;
            if (item.place == Place::Exact) {
                EXPECT_EQ(got.w, want.w) << item.name;
                EXPECT_EQ(got.h, want.h) << item.name;
            }
        }
    });
}

// The arrows sit on the right end of the box's place, which gives up their width.
TEST(StartWindowTest, TheArrowsTakeTheRightEndOfTheTimeBox) {
    WithStartWindow([](StartWindowProgram&, StartWindow& window) {
        const WRect box = Pixels(kItems[10]);
        const WRect arrows = Pixels(kItems[12]);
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

TEST(StartWindowTest, TabVisitsTheEightControlsInItemOrder) {
    std::vector<std::string> visited;
    std::vector<StartWindowStep> steps;
    for (int i = 0; i < 17; ++i) {
        steps.push_back([&visited](StartWindowProgram& program, StartWindow& window) {
            if (const WControl* focus = window.GetFocus())
                visited.emplace_back(focus->GetName().View());
            program.System().PressKey(window, WKey::Tab);
        });
    }
    WithStartWindow(steps);
    const std::vector<std::string> cycle = {"checkbox_1", "checkbox_2", "checkbox_3", "cb_1",
                                            "cb_3",       "cb_2",       "checkbox_4", "checkbox_5"};
    ASSERT_GE(visited.size(), 16u);
    // Wherever the focus starts, the next sixteen stops are the cycle twice.
    const auto start = std::find(cycle.begin(), cycle.end(), visited[visited.size() - 16]);
    ASSERT_NE(start, cycle.end()) << visited[visited.size() - 16];
    const std::size_t offset = static_cast<std::size_t>(start - cycle.begin());
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(visited[visited.size() - 16 + i], cycle[(offset + i) % cycle.size()]) << i;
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

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/settings/BrowserHome.h"
#include "tests/settings/StartWindowProgram.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

namespace {

// One start of the browser as its desktop entry says: its option, then the address as
// one argument, an https address, since the browser is the desktop's for https.
const std::string kMaker = "a VAR= [--new-window] [https://" KOBALWIG_MAKER_SITE "]";
const std::string kStudio = "a VAR= [--new-window] [https://" KOBALWIG_STUDIO_SITE "]";

// Each link opens its own site in the desktop's browser, on the left button's release
// only. Nothing the program starts is left behind as its child.
TEST(LinksTest, EachLinkOpensItsSiteThroughTheDesktopsBrowser) {
    BrowserHome home(true);
    std::vector<std::string> opened;
    const auto expect = [&](const std::string& line) {
        return [&opened, &home, line](StartWindowProgram&, StartWindow&) {
            opened.push_back(home.NextLine(10'000));
            EXPECT_EQ(opened.back(), line);
        };
    };
    const auto clickLink = [](int which, WMouseButton button) {
        return [which, button](StartWindowProgram& p, StartWindow& w) {
            WControl* const links[] = {w.label_10, w.label_12, w.pictb_4};
            const WRect r = links[which]->GetRectangle();
            p.System().Click(w, r.x + r.w / 2, r.y + r.h / 2, button);
        };
    };
    const auto pressOnly = [](StartWindowProgram& p, StartWindow& w) {
        const WRect r = w.label_12->GetRectangle();
        p.System().PressButton(w, r.x + r.w / 2, r.y + r.h / 2);
        p.System().MoveMouse(w, 5, 5);
        p.System().ReleaseButton(w, 5, 5);
    };
    WithStartWindow({
        // The right button and a press let go elsewhere open nothing: the first start
        // the stub reports is the left click after them.
        clickLink(0, WMouseButton::Right),
        clickLink(2, WMouseButton::Right),
        pressOnly,
        clickLink(0, WMouseButton::Left),
        expect(kMaker),
        clickLink(1, WMouseButton::Left),
        expect(kStudio),
        clickLink(2, WMouseButton::Left),
        expect(kMaker),
        [&opened, &home](StartWindowProgram&, StartWindow& w) {
            opened.push_back(home.NextLine(300));
            EXPECT_EQ(opened.back(), "") << "a start nobody asked for";
            EXPECT_EQ(ChildProcesses(), 0);
            EXPECT_TRUE(w.GetVisible());
            EXPECT_EQ(w.GetActivePopup(), nullptr);
        },
    });
    EXPECT_EQ(opened.size(), 4u);
}

}  // namespace

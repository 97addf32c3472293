/*
 * Tests the message box: its layout, the ways to close it and how it blocks the other windows of
 * the program. Show does not return until the box is closed, so each test queues one idle action
 * that opens the box and another that runs inside the box's own loop to inspect or end it. The
 * owner runs as a modal dialog beneath and has to be closed as well before the program can finish.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/media/WStyles.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WMessageBox.h"
#include "w/window/WModelessDialog.h"
#include "w/window/WTextPainter.h"

namespace {

// The window the box is shown over.
struct Owner : WDialog {
    Owner() { CloseEvent.Attach(this, &Owner::Closed); }
    ~Owner() override {
        // Destroys the window while the close handler is still attached and the object is still an
        // Owner.
        Destroy();
        CloseEvent.Detach(this, &Owner::Closed);
    }
    bool Run() {
        WDialogTemplate t;
        t.caption = "Kobalwig";
        t.style = win32::WS_POPUP | win32::WS_CAPTION | win32::WS_SYSMENU | win32::WS_VISIBLE;
        t.x = 40;
        t.y = 40;
        t.cx = 300;
        t.cy = 200;
        t.pointSize = 8;
        return RunTemplate(nullptr, t);
    }
    bool Closed(WObject*, WEventData*) {
        // Ends the modal loop that Run is waiting in.
        EndDialog(0);
        return true;
    }
};

// A hex escape takes in every hex digit that follows; these stop in time because r and l are not
// hex digits.
const WString kText = "Der Wert f\xFCr die Spielzeit ist ung\xFCltig!";

struct EndCase {
    const char* what;
    std::function<void(HeadlessSystem&, WForm&)> end;
};

// GoogleTest finds this by argument lookup and prints the name of the case instead of its raw
// bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.what;
}

class MessageBoxTest : public testing::TestWithParam<EndCase> {};

TEST_P(MessageBoxTest, IsModalSizedToItsTextAndEndsWithOk) {
    HeadlessSystem system;
    Owner owner;
    int result = -1;
    bool looked = false;
    system.Script().WhenIdle([&] {
        // Blocks until the second action has ended the box, so the next line checks that the owner
        // is enabled again afterwards.
        result = WMessageBox::Show(&owner, kText, "Falsche Zeit!");
        EXPECT_TRUE(owner.GetEnabled());
        system.PressCloseBox(owner);
    });
    system.Script().WhenIdle([&] {
        auto* box = dynamic_cast<WMessageBox*>(owner.GetActivePopup());
        // A failed assertion leaves only this lambda. `looked` then stays false, and the check
        // after the run fails too.
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(owner.GetEnabled());
        EXPECT_TRUE(box->GetVisible());
        EXPECT_EQ(box->GetText(), WString("Falsche Zeit!"));
        EXPECT_EQ(box->MessageLabel()->GetText(), kText);
        const WSize text = WTextPainter::Measure(box->GetFont(), kText, false);
        EXPECT_GE(box->MessageLabel()->GetWidth(), text.w);
        EXPECT_LE(box->MessageLabel()->GetRectangle().Right(), box->GetWidth());
        const WRect ok = box->OkButton()->GetRectangle();
        EXPECT_LE(ok.Bottom(), box->GetHeight());
        // Centred to the pixel: the gaps to the left and right edge differ by at most one.
        const int gaps = box->GetWidth() - ok.w - 2 * ok.x;
        EXPECT_TRUE(gaps == 0 || gaps == 1) << gaps;
        // Centred over its owner.
        const WRect o = owner.GetRectangle();
        EXPECT_NEAR(box->GetLeft() + box->GetWidth() / 2, o.x + o.w / 2, 1);
        EXPECT_TRUE(CapturePng(*box, "message-box.png"));
        looked = true;
        // Comes last because the box may be gone once it has been ended.
        GetParam().end(system, *box);
    });
    RunInProgram(system, [&] { owner.Run(); });
    EXPECT_TRUE(looked);
    EXPECT_EQ(result, WMessageBox::kOk);
    EXPECT_FALSE(system.Script().WatchdogFired());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MessageBoxTest,
    testing::Values(
        EndCase{"Enter", [](HeadlessSystem& s, WForm& box) { s.PressKey(box, WKey::Enter); }},
        EndCase{"Escape", [](HeadlessSystem& s, WForm& box) { s.PressKey(box, WKey::Escape); }},
        EndCase{"Alt F4",
                [](HeadlessSystem& s, WForm& box) { s.PressKey(box, WKey::F4, WModAlt); }},
        EndCase{"TheCloseBox", [](HeadlessSystem& s, WForm& box) { s.PressCloseBox(box); }},
        EndCase{"ClickOnOk",
                [](HeadlessSystem& s, WForm& box) {
                    const WRect ok = static_cast<WMessageBox&>(box).OkButton()->GetRectangle();
                    s.Click(box, ok.x + 5, ok.y + 5);
                }}),
    [](const testing::TestParamInfo<EndCase>& param) {
        std::string name = param.param.what;
        // Test names may not contain spaces, so "Alt F4" becomes "AltF4".
        std::erase(name, ' ');
        return name;
    });

TEST(MessageBoxQuitTest, AQuitRequestClosesTheBoxAndThenItsOwner) {
    HeadlessSystem system;
    Owner owner;
    int result = -1;
    system.Script().WhenIdle([&] { result = WMessageBox::Show(&owner, kText, "Falsche Zeit!"); });
    // No close of the owner is scripted here: the one request has to end both the box and the
    // owner.
    system.Script().WhenIdle([&] { system.Script().PostQuitRequest(); });
    RunInProgram(system, [&] { owner.Run(); });
    EXPECT_EQ(result, WMessageBox::kOk);
    EXPECT_FALSE(owner.IsCreated());
    EXPECT_FALSE(system.Script().WatchdogFired());
}

// A window beside the owner, not below it, is blocked as well: the box is modal for the
// whole program.
struct Beside : WModelessDialog {
    int clicks = 0;
    Beside() { LeftButtonDownEvent.Attach(this, &Beside::Down); }
    bool Make() {
        WDialogTemplate t;
        t.caption = "Daneben";
        t.style = win32::WS_POPUP | win32::WS_CAPTION | win32::WS_VISIBLE;
        t.cx = 100;
        t.cy = 50;
        t.pointSize = 8;
        return CreateFromTemplate(nullptr, t);
    }
    bool Down(WObject*, WMouseEventData*) {
        ++clicks;
        return false;
    }
};

TEST(MessageBoxModalTest, EveryOtherWindowOfTheProgramTakesNoInputWhileItRuns) {
    HeadlessSystem system;
    Owner owner;
    Beside beside;
    system.Script().WhenIdle([&] {
        WMessageBox::Show(&owner, kText, "Falsche Zeit!");
        EXPECT_TRUE(beside.GetEnabled());
        system.Click(beside, 5, 5);
        // The close waits for the next idle moment, so the click before it is handled first.
        system.Script().WhenIdle([&] { system.PressCloseBox(owner); });
    });
    system.Script().WhenIdle([&] {
        EXPECT_FALSE(beside.GetEnabled());
        // Sent while the box is open, so it must not be counted.
        system.Click(beside, 5, 5);
        system.Script().WhenIdle([&] { system.PressKey(*owner.GetActivePopup(), WKey::Enter); });
    });
    RunInProgram(system, [&] {
        ASSERT_TRUE(beside.Make());
        owner.Run();
    });
    // Two clicks were sent, and only the one after the box had closed arrives.
    EXPECT_EQ(beside.clicks, 1);
    EXPECT_FALSE(system.Script().WatchdogFired());
}

}  // namespace

// What the layer tells the desktop of each kind of window: the frame and boxes from the
// template's style, dialogs over a window that is shown, modal while they run, and a
// name for the task bar where the template gives none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/media/WStyles.h"
#include "w/system/WProgramName.h"
#include "w/window/WDialog.h"
#include "w/window/WMessageBox.h"
#include "w/window/WModelessDialog.h"

namespace {

using namespace win32;

// Position, size and font size are the same for all windows, so differences in what the desktop is
// told come from the style and the caption.
WDialogTemplate Template(std::uint32_t style, const char* caption) {
    WDialogTemplate t;
    t.caption = caption;
    t.style = style;
    t.x = 20;
    t.y = 20;
    t.cx = 200;
    t.cy = 100;
    t.pointSize = 8;
    return t;
}

struct Modeless : WModelessDialog {
    // Destroys the window while the derived object is still whole.
    ~Modeless() override { Destroy(); }
    bool Make(WForm* owner, const WDialogTemplate& t) { return CreateFromTemplate(owner, t); }
};

// Asking the window to close ends its run with result 0, through the handler attached here. The
// handler is detached only after Destroy, so it is still in place while the window goes away.
struct Modal : WDialog {
    Modal() { CloseEvent.Attach(this, &Modal::Closed); }
    ~Modal() override {
        Destroy();
        CloseEvent.Detach(this, &Modal::Closed);
    }
    bool Run(WForm* owner, const WDialogTemplate& t) { return RunTemplate(owner, t); }
    bool Closed(WObject*, WEventData*) {
        EndDialog(0);
        return true;
    }
};

// Has no WS_VISIBLE, unlike the other three, so the start window stays hidden until Show is
// called.
constexpr std::uint32_t kStartWindow =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME;
constexpr std::uint32_t kDialog = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr std::uint32_t kSplash = WS_POPUP | WS_VISIBLE;
// Without a caption, WS_MAXIMIZE is what sets this apart from the splash: it is expected to be
// full screen, not merely borderless.
constexpr std::uint32_t kField = WS_POPUP | WS_VISIBLE | WS_MAXIMIZE;

struct Seen {
    WWindowKind kind;
    // A copy, so it can still be compared after the window is gone.
    std::string title;
    WHandle owner;
};

// Gives nothing if the system holds no description of the form, which the table at the end then
// reports as a failure.
std::optional<Seen> Look(const HeadlessSystem& system, const WForm& form) {
    const HeadlessSystem::Described* d = system.DescriptionOf(form);
    if (!d)
        return std::nullopt;
    return Seen{d->kind, std::string(d->title.View()), d->owner};
}

// The order of the flags is that of WWindowKind's members, and the marks in the table below rely
// on it.
WWindowKind Kind(WFrameKind frame, bool close, bool minimize, bool maximize, bool dialog,
                 bool modal) {
    return {frame, close, minimize, maximize, dialog, modal};
}

// The game's sequence of windows: the splash over the start window still hidden, the
// start window, a dialog and a message box over it, the field on its own.
TEST(WindowKindsTest, EachWindowAsTheDesktopIsToSeeIt) {
    HeadlessSystem system;
    const std::string program(WProgramName().View());
    ASSERT_FALSE(program.empty());
    // These stay empty until their step has run, so a step that was skipped is noticed.
    std::optional<Seen> splash, start, dialog, box, field, captionless, boxes;
    Modeless main;
    RunInProgram(system, [&] {
        ASSERT_TRUE(main.Make(nullptr, Template(kStartWindow, "Start")));
        {
            Modal s;
            // Queued before Run, because Run returns only when the dialog has ended, and this step
            // is what ends it.
            system.Script().WhenIdle([&] {
                splash = Look(system, s);
                s.EndDialog(0);
            });
            s.Run(&main, Template(kSplash, ""));
        }
        // Shown only after the splash has gone. The splash was given main as its owner while main
        // was hidden, and so is expected to be neither owned nor modal.
        main.Show();
        start = Look(system, main);
        Modal d;
        system.Script().WhenIdle([&] {
            dialog = Look(system, d);
            // Queued from within the dialog's own step and before WMessageBox::Show, which waits
            // for an answer. The step therefore runs while the box is up, and its Enter key closes
            // the box so that Show can return.
            system.Script().WhenIdle([&] {
                box = Look(system, *d.GetActivePopup());
                system.PressKey(*d.GetActivePopup(), WKey::Enter);
            });
            WMessageBox::Show(&d, "Text", "Box");
            // Emptying the caption of a living window must bring the program's name back as its
            // title, just as an empty template caption does.
            d.SetText("");
            captionless = Look(system, d);
            d.EndDialog(0);
        });
        d.Run(&main, Template(kDialog, "Dialog"));
        Modal all;
        system.Script().WhenIdle([&] {
            boxes = Look(system, all);
            all.EndDialog(0);
        });
        all.Run(&main, Template(kDialog | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, "All"));
        main.Hide();
        Modal f;
        system.Script().WhenIdle([&] {
            field = Look(system, f);
            f.EndDialog(0);
        });
        f.Run(nullptr, Template(kField, ""));
    });
    EXPECT_FALSE(system.Script().WatchdogFired());
    struct Case {
        const char* what;
        const std::optional<Seen>& seen;
        WWindowKind kind;
        std::string title;
        bool owned;
    };
    // Marks for the table, x for yes and o for no, in the order close, minimize, maximize, dialog,
    // modal.
    const bool x = true;
    const bool o = false;
    const Case cases[] = {
        // Alone on the screen: in the task bar under the program's name, closed by Alt+F4.
        {"splash", splash, Kind(WFrameKind::Borderless, x, o, o, o, o), program, false},
        {"start window", start, Kind(WFrameKind::Captioned, x, x, o, o, o), "Start", false},
        {"dialog", dialog, Kind(WFrameKind::Captioned, x, o, o, x, x), "Dialog", true},
        {"message box", box, Kind(WFrameKind::Captioned, x, o, o, x, x), "Box", true},
        {"dialog without a caption's text", captionless, Kind(WFrameKind::Captioned, x, o, o, x, x),
         program, true},
        {"dialog with both boxes", boxes, Kind(WFrameKind::Captioned, x, x, x, x, x), "All", true},
        {"field", field, Kind(WFrameKind::FullScreen, x, o, o, o, o), program, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The members are read through the optional next, so an empty one must stop the test here.
        ASSERT_TRUE(c.seen.has_value());
        EXPECT_EQ(c.seen->kind.frame, c.kind.frame);
        EXPECT_EQ(c.seen->kind.closeBox, c.kind.closeBox);
        EXPECT_EQ(c.seen->kind.minimizeBox, c.kind.minimizeBox);
        EXPECT_EQ(c.seen->kind.maximizeBox, c.kind.maximizeBox);
        EXPECT_EQ(c.seen->kind.dialog, c.kind.dialog);
        EXPECT_EQ(c.seen->kind.modal, c.kind.modal);
        EXPECT_EQ(c.seen->title, c.title);
        // Checks only whether there is an owner, not which window it is.
        EXPECT_EQ(c.seen->owner != 0, c.owned);
    }
}

}  // namespace

/*
 * Builds a dialog of eight controls without a resource file and runs it on a HeadlessSystem, so
 * that a test can send input and then look at the result. OnBench starts the program and Run opens
 * the template; the create event leads to Built, which binds the controls to their items, sets
 * starting values and attaches the handlers. These fill the public counters and scrolls that tests
 * read. The act and check functions run at the first and second wait for input, after which the
 * close box ends the dialog through Closed.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/media/WStyles.h"
#include "w/window/WCheckBox.h"
#include "w/window/WCommandButton.h"
#include "w/window/WDialog.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"
#include "w/window/WSlider.h"
#include "w/window/WTextBox.h"
#include "w/window/WUpDown.h"

// A dialog with one control of each kind that takes input, built from a template in
// memory, and a counter of each control's events.
class ControlBench : public WDialog {
  public:
    WCommandButton start;
    WCommandButton quit;
    WCheckBox mode;
    WTextBox time;
    WUpDown arrows;
    WSlider speed;
    WLabel label;
    WPictureBox picture;
    int startClicks = 0;
    int quitClicks = 0;
    int modeClicks = 0;
    int labelDowns = 0;
    int pictureDowns = 0;
    std::vector<int> scrolls;

    ControlBench() {
        CreateEvent.Attach(this, &ControlBench::Built);
        CloseEvent.Attach(this, &ControlBench::Closed);
    }
    ~ControlBench() override {
        // The window has to go while the controls and handlers still exist. Members are destroyed
        // right after this body and before the base class destructor, which would be too late.
        Destroy();
        CreateEvent.Detach(this, &ControlBench::Built);
        CloseEvent.Detach(this, &ControlBench::Closed);
    }
    bool Run() { return RunTemplate(nullptr, Template()); }

    // The template in memory: items 1 to 8 hold the controls in member order.
    static WDialogTemplate Template() {
        using namespace win32;
        WDialogTemplate t;
        t.caption = "Bench";
        t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
        t.cx = 250;
        t.cy = 100;
        // In a dialog template the font size counts only together with DS_SETFONT in the style.
        t.pointSize = 8;
        // Positions and sizes are in dialog units. Built repeats the item numbers in its Bind
        // calls, so adding or renumbering an item means changing both places.
        t.items = {
            Item(1, "Button", "&Start", BS_PUSHBUTTON | WS_TABSTOP, {10, 10, 50, 14}),
            Item(2, "Button", "&Beenden", BS_PUSHBUTTON | WS_TABSTOP, {10, 30, 50, 14}),
            Item(3, "Button", "&Modus", BS_AUTOCHECKBOX | WS_TABSTOP, {10, 50, 60, 12}),
            Item(4, "Edit", "", ES_RIGHT | ES_AUTOHSCROLL, {80, 10, 32, 13}, WS_EX_CLIENTEDGE),
            Item(5, "msctls_updown32", "",
                 UDS_WRAP | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, {110, 10, 11, 13}),
            Item(6, "msctls_trackbar32", "", TBS_HORZ | TBS_NOTICKS, {80, 40, 155, 15}),
            Item(7, "Static", "vorne", SS_LEFTNOWORDWRAP | SS_NOTIFY, {80, 70, 40, 8}),
            Item(8, "Static", "", SS_ICON | SS_NOTIFY, {70, 65, 60, 20}),
        };
        return t;
    }

  private:
    // Adds the two styles every item shares, child and visible, so that the table in Template
    // lists only what is particular to a control.
    static WDialogItem Item(int id, const char* kind, const char* text, std::uint32_t style,
                            WRect at, std::uint32_t exStyle = 0) {
        WDialogItem item;
        item.id = id;
        item.controlClass = kind;
        item.text = text;
        item.style = win32::WS_CHILD | win32::WS_VISIBLE | style;
        item.exStyle = exStyle;
        item.x = at.x;
        item.y = at.y;
        item.cx = at.w;
        item.cy = at.h;
        return item;
    }

    bool Built(WObject*, WEventData*) {
        start.Bind(this, 1);
        quit.Bind(this, 2);
        mode.Bind(this, 3);
        time.Bind(this, 4);
        arrows.Bind(this, 5);
        speed.Bind(this, 6);
        label.Bind(this, 7);
        picture.Bind(this, 8);
        start.SetDefault(true);
        SetCancelButton(&quit);
        // UDS_SETBUDDYINT has the arrows write their position into their buddy, so the time box is
        // attached before the position is set to 90.
        arrows.SetBuddy(&time);
        arrows.SetRange(30, 120);
        arrows.SetPosition(90);
        // The range comes before the position, so that 300 is measured against 100 to 400 and not
        // against the range that held before.
        speed.SetRange(100, 400);
        speed.SetPageSize(20);
        speed.SetPosition(300);
        // Attached after the starting values are set, so an event raised while setting them is not
        // counted.
        start.ClickEvent.Attach(this, &ControlBench::Count);
        quit.ClickEvent.Attach(this, &ControlBench::Count);
        mode.ClickEvent.Attach(this, &ControlBench::Count);
        label.LeftButtonDownEvent.Attach(this, &ControlBench::Down);
        picture.LeftButtonDownEvent.Attach(this, &ControlBench::Down);
        speed.ScrollEvent.Attach(this, &ControlBench::Scrolled);
        SetStackingOrder({&start, &quit, &mode, &time, &arrows, &speed, &label, &picture});
        return false;
    }
    bool Closed(WObject*, WEventData*) {
        // Ends the dialog with result 0, which lets Run return and the program in OnBench finish.
        EndDialog(0);
        return true;
    }
    // One handler serves all three controls. Each comparison adds 1 for the sender and 0
    // otherwise, so a click on quit adds 0, 1 and 0.
    bool Count(WObject* source, WEventData*) {
        startClicks += source == &start;
        quitClicks += source == &quit;
        modeClicks += source == &mode;
        return false;
    }
    bool Down(WObject* source, WMouseEventData*) {
        labelDowns += source == &label;
        pictureDowns += source == &picture;
        return false;
    }
    bool Scrolled(WObject*, WEventData*) {
        // Keeps the slider's position at each scroll event in order, so a test can check the steps
        // on the way and not just the final value.
        scrolls.push_back(speed.GetPosition());
        return false;
    }
};

// Runs the bench in a program, `act` when it first waits for input and `check` when it
// waits again, then closes it.
inline void OnBench(const std::function<void(ControlBench&, HeadlessSystem&)>& act,
                    const std::function<void(ControlBench&)>& check) {
    // Declared before the bench so that it outlives it: locals are destroyed in reverse order, and
    // the bench's destructor still destroys a window.
    HeadlessSystem system;
    ControlBench bench;
    system.Script().WhenIdle([&] { act(bench, system); });
    // Waiting a second time means that the input sent by act has been dealt with, so check sees
    // its effects. The close box comes last because nothing else here ends the dialog.
    system.Script().WhenIdle([&] {
        check(bench);
        system.PressCloseBox(bench);
    });
    RunInProgram(system, [&] { bench.Run(); });
    // Without this, a run cut short by the watchdog before check was reached could pass with
    // nothing checked.
    EXPECT_FALSE(system.Script().WatchdogFired());
}

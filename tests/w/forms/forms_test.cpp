/*
 * Runs dialogs and windows in a headless system and checks modal behaviour: which window takes
 * input, when a close is delivered, and where keys sent to a disabled owner end up. A modal
 * dialog's LoadWindow returns after the dialog has ended, so whatever must happen while it runs is
 * scheduled from its onCreate callback through the script's WhenIdle and After. One of those steps
 * has to end the dialog, often by pressing its close box. Afterwards the tests read the counters,
 * texts and results that the window structs collected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/window/WCommandButton.h"
#include "w/window/WDialog.h"
#include "w/window/WDisplay.h"
#include "w/window/WModelessDialog.h"
#include "w/window/WTextBox.h"

namespace {

// A modal window that logs its events and ends when it is asked to close.
struct Dialog : WDialog {
    // Runs inside the create event, while LoadWindow has not returned yet; tests set it before
    // they load the window.
    std::function<void()> onCreate;
    int closes = 0;
    int destroys = 0;
    Dialog() {
        CreateEvent.Attach(this, &Dialog::Created);
        CloseEvent.Attach(this, &Dialog::Closed);
        DestroyEvent.Attach(this, &Dialog::Destroyed);
    }
    bool Created(WObject*, WEventData*) {
        if (onCreate)
            onCreate();
        return false;
    }
    bool Closed(WObject*, WEventData*) {
        ++closes;
        // Ends the modal loop, which lets the pending LoadWindow return to the test.
        EndDialog(0);
        return true;
    }
    bool Destroyed(WObject*, WEventData*) {
        ++destroys;
        return false;
    }
};

struct Owner : WModelessDialog {
    // Stays 0 as long as no mouse input gets through, which is how the tests see that a disabled
    // owner is left alone.
    int mouseMoves = 0;
    int closes = 0;
    Owner() {
        MouseMoveEvent.Attach(this, &Owner::Moved);
        CloseEvent.Attach(this, &Owner::Closed);
    }
    bool Moved(WObject*, WMouseEventData*) {
        ++mouseMoves;
        return false;
    }
    // Closing destroys the window, as the start window's generated handler does.
    bool Closed(WObject*, WEventData*) {
        ++closes;
        Destroy();
        return true;
    }
};

struct FormsTest : ::testing::Test {
    HeadlessSystem system;
    // The body runs inside the program. An ASSERT that fails in it leaves only the lambda, so the
    // watchdog is still checked afterwards; a watchdog that fired means the body did not end by
    // itself.
    void Run(const std::function<void()>& body) {
        RunInProgram(system, body);
        EXPECT_FALSE(system.Script().WatchdogFired());
    }
    WRect Screen() { return system.Display()->ScreenBounds(); }
};

TEST_F(FormsTest, AMaximisedPopUpCoversTheScreen) {
    Run([&] {
        Dialog field;
        field.onCreate = [&] { system.Script().WhenIdle([&] { system.PressCloseBox(field); }); };
        system.Script().After(1, [&] {
            EXPECT_EQ(field.GetRectangle(), Screen());
            EXPECT_TRUE(field.GetVisible());
        });
        EXPECT_TRUE(field.LoadWindow(nullptr, "ID_Field"));
    });
}

TEST_F(FormsTest, SizesComeFromDialogUnitsOfTheTemplateFont) {
    Run([&] {
        Dialog entry;
        entry.onCreate = [&] {
            // A horizontal unit is a quarter of the base width and a vertical one an eighth of the
            // base height: 196 * 6 / 4 = 294 and 25 * 13 / 8 = 40.625, which rounds to 41.
            EXPECT_EQ(entry.BaseUnitX(), 6);
            EXPECT_EQ(entry.BaseUnitY(), 13);
            // 196 x 25 units, rounded as MulDiv rounds: 294 x 40.6.
            EXPECT_EQ(entry.GetWidth(), 294);
            EXPECT_EQ(entry.GetHeight(), 41);
            system.Script().WhenIdle([&] { system.PressCloseBox(entry); });
        };
        entry.LoadWindow(nullptr, "ID_Entry");
    });
}

TEST_F(FormsTest, TemplateNamesAreMatchedWithoutRegardToCaseAndAMissingOneMakesNoWindow) {
    Run([&] {
        Dialog found;
        found.onCreate = [&] { system.Script().WhenIdle([&] { system.PressCloseBox(found); }); };
        EXPECT_TRUE(found.LoadWindow(nullptr, "iD_eNtRy"));
        Dialog missing;
        EXPECT_FALSE(missing.LoadWindow(nullptr, "ID_Nirgends"));
        EXPECT_FALSE(missing.IsCreated());
        // Only the first dialog made a window; the failed load must not leave one behind.
        EXPECT_EQ(system.WindowsCreated(), 1);
    });
}

// The move and the close box are sent to the owner while the modal window has it disabled. Its
// move count and its still existing window show that both were dropped and not merely delayed
// until it was enabled again.
TEST_F(FormsTest, TheOwnerTakesNoInputWhileAModalWindowRunsAndGetsItBackAfter) {
    Run([&] {
        Owner owner;
        ASSERT_TRUE(owner.LoadWindow(nullptr, "ID_Owner"));
        owner.Show();
        Dialog modal;
        modal.onCreate = [&] {
            EXPECT_FALSE(owner.GetEnabled());
            system.MoveMouse(owner, 10, 10);
            system.PressCloseBox(owner);
            system.Script().WhenIdle([&] { system.PressCloseBox(modal); });
        };
        EXPECT_TRUE(modal.LoadWindow(&owner, "ID_Entry"));
        EXPECT_EQ(owner.mouseMoves, 0);
        EXPECT_TRUE(owner.GetEnabled());
        EXPECT_TRUE(owner.IsCreated());
        EXPECT_EQ(modal.closes, 1);
        EXPECT_EQ(modal.destroys, 1);
        EXPECT_FALSE(modal.IsCreated());
    });
}

TEST_F(FormsTest, ARunningDialogRefusesToRunAgain) {
    Run([&] {
        Dialog modal;
        // Starts as true, so only a load that really returned false can pass.
        bool again = true;
        modal.onCreate = [&] {
            system.Script().WhenIdle([&] {
                // Called from within the dialog's own running loop. It must return at once,
                // without a second window or a second loop.
                again = modal.LoadWindow(nullptr, "ID_Entry");
                system.PressCloseBox(modal);
            });
        };
        EXPECT_TRUE(modal.LoadWindow(nullptr, "ID_Entry"));
        EXPECT_FALSE(again);
        EXPECT_EQ(system.WindowsCreated(), 1);
        // Once it has ended it runs again.
        EXPECT_TRUE(modal.LoadWindow(nullptr, "ID_Entry"));
    });
}

TEST_F(FormsTest, AModalWindowIsCentredOverItsOwner) {
    Run([&] {
        Owner owner;
        ASSERT_TRUE(owner.LoadWindow(nullptr, "ID_Owner"));
        owner.CenterInWorkArea();
        Dialog modal;
        modal.onCreate = [&] {
            modal.CenterOverOwner();
            const WRect o = owner.GetRectangle();
            const WRect m = modal.GetRectangle();
            // Halving odd sizes drops half a pixel, so the two centres may differ by one.
            EXPECT_LE(std::abs((m.x + m.w / 2) - (o.x + o.w / 2)), 1);
            EXPECT_LE(std::abs((m.y + m.h / 2) - (o.y + o.h / 2)), 1);
            system.Script().WhenIdle([&] { system.PressCloseBox(modal); });
        };
        modal.LoadWindow(&owner, "ID_Table");
    });
}

// Nothing presses the close box here: the posted request alone has to end the dialog. The count is
// still 0 inside the create handler, so the request was queued and not carried out on the spot.
TEST_F(FormsTest, APostedCloseRequestReachesTheWindowAfterTheHandler) {
    Run([&] {
        Dialog modal;
        modal.onCreate = [&] {
            modal.PostCloseRequest();
            EXPECT_EQ(modal.closes, 0);
        };
        EXPECT_TRUE(modal.LoadWindow(nullptr, "ID_Entry"));
        EXPECT_EQ(modal.closes, 1);
    });
}

// The start window's quit button posts a close request, and a key pressed in the same
// moment starts a game before the request is handled: the request must not destroy the
// window (and the game's window object with it) under the game's running loop. It waits
// until the window takes input again, whether the game hid it or disabled it.
TEST_F(FormsTest, ACloseRequestWaitsWhileAModalWindowRunsOverItsWindow) {
    for (const bool hideOwner : {true, false}) {
        SCOPED_TRACE(hideOwner ? "owner hidden" : "owner disabled");
        Run([&] {
            Owner owner;
            ASSERT_TRUE(owner.LoadWindow(nullptr, "ID_Owner"));
            owner.Show();
            Dialog modal;
            modal.onCreate = [&] {
                // By now the loop has had 100 ms to deliver the request that was posted before it
                // started, and it must have held it back.
                system.Script().After(100, [&] {
                    EXPECT_EQ(owner.closes, 0);
                    EXPECT_TRUE(owner.IsCreated());
                    system.PressCloseBox(modal);
                });
            };
            // Posted while no loop of these dialogs is running, so the modal loop below is the
            // first that could deliver it.
            owner.PostCloseRequest();
            if (hideOwner) {
                owner.Hide();
            }
            // A hidden owner is not passed on, so the dialog runs without one; in the other round
            // the dialog owns its place over the window and disables it.
            EXPECT_TRUE(modal.LoadWindow(hideOwner ? nullptr : &owner, "ID_Entry"));
            EXPECT_EQ(owner.closes, 0);
            if (hideOwner) {
                owner.Show();
            }
            // Another window's loop delivers the request, now that the owner takes input.
            Dialog other;
            other.onCreate = [&] {
                // The same 100 ms, but with the owner shown and enabled. The request must now have
                // arrived exactly once, and the owner's close handler destroys the window.
                system.Script().After(100, [&] {
                    EXPECT_EQ(owner.closes, 1);
                    EXPECT_FALSE(owner.IsCreated());
                    system.PressCloseBox(other);
                });
            };
            EXPECT_TRUE(other.LoadWindow(nullptr, "ID_Entry"));
            EXPECT_EQ(owner.closes, 1);
        });
    }
}
}  // namespace

TEST_F(FormsTest, TheKeyboardGivenToAWindowUnderAModalOneGoesOnToTheModalOne) {
    Run([&] {
        Owner owner;
        ASSERT_TRUE(owner.LoadWindow(nullptr, "ID_Owner"));
        owner.Show();
        Dialog modal;
        int raisedBefore = 0;
        int raisedAfter = 0;
        modal.onCreate = [&] {
            // The nesting separates the steps: the first count is taken once the dialog has
            // settled, the second only after the loop has worked off the activation.
            system.Script().WhenIdle([&] {
                raisedBefore = system.TimesRaised(modal);
                system.Activate(owner);
                system.Script().WhenIdle([&] {
                    raisedAfter = system.TimesRaised(modal);
                    system.PressCloseBox(modal);
                });
            });
        };
        EXPECT_TRUE(modal.LoadWindow(&owner, "ID_Entry"));
        // Activating the disabled owner must raise the modal window exactly once more.
        EXPECT_EQ(raisedAfter, raisedBefore + 1);
        // A window that takes input keeps the keyboard it was given.
        const int ownerRaised = system.TimesRaised(owner);
        Dialog other;
        other.onCreate = [&] {
            system.Activate(owner);
            system.Script().WhenIdle([&] { system.PressCloseBox(other); });
        };
        // Loaded without an owner, so `owner` stays enabled, and activating it must not raise
        // anything again.
        EXPECT_TRUE(other.LoadWindow(nullptr, "ID_Entry"));
        EXPECT_EQ(system.TimesRaised(owner), ownerRaised);
    });
}

namespace {

// The entry dialog with its controls bound: the text box has the focus, Ok is the
// default button (result 1) and Abbrechen the cancel button (result 2).
struct Typist : WDialog {
    WTextBox box;
    WCommandButton ok;
    WCommandButton cancel;
    std::function<void()> onCreate;
    WString entered;  // the text when a button ended the dialog
    Typist() {
        CreateEvent.Attach(this, &Typist::Created);
        CloseEvent.Attach(this, &Typist::Closed);
    }
    ~Typist() override {
        // Destroys the window while the text box and the buttons still exist; as members they go
        // right after this body, before the base class does.
        Destroy();
        CreateEvent.Detach(this, &Typist::Created);
        CloseEvent.Detach(this, &Typist::Closed);
    }
    bool Created(WObject*, WEventData*) {
        // The controls are bound to their template items first, because the default button, the
        // cancel button and the focus below refer to them.
        box.Bind(this, 101);
        ok.Bind(this, 102);
        cancel.Bind(this, 103);
        ok.SetDefault(true);
        SetCancelButton(&cancel);
        ok.ClickEvent.Attach(this, &Typist::Clicked);
        cancel.ClickEvent.Attach(this, &Typist::Clicked);
        SetFocus(&box);
        if (onCreate)
            onCreate();
        return false;
    }
    bool Clicked(WObject* source, WEventData*) {
        // Copied before the dialog ends, so that the test can still read the text after LoadWindow
        // has returned.
        entered = box.GetText();
        // Both buttons share this handler, and the source tells them apart: 1 for Ok, 2 for the
        // other.
        EndDialog(source == &ok ? 1 : 2);
        return true;
    }
    bool Closed(WObject*, WEventData*) {
        EndDialog(0);
        return true;
    }
};

struct KeyboardCase {
    // Also serves as the test's name suffix, so it may hold only letters, digits and underscores.
    const char* what;
    // Input sent to the disabled owner while the dialog runs over it.
    std::function<void(HeadlessSystem&, Owner&, Typist&)> send;
    int result;  // 0: the dialog stayed open and was closed by its close box
    // The text expected in the box, or "(open)" when the dialog was gone before the box could be
    // read.
    const char* text;
};

// Makes GoogleTest show the case's name in place of the raw bytes of the struct.
void PrintTo(const KeyboardCase& c, std::ostream* os) {
    *os << c.what;
}

class KeyboardOfADisabledOwner : public testing::TestWithParam<KeyboardCase> {};

// A desktop that never hands the keyboard to a window opened over a full-screen one
// leaves the keys with the owner, which the modal window has disabled.
TEST_P(KeyboardOfADisabledOwner, GoesToTheModalWindowOverIt) {
    const KeyboardCase& c = GetParam();
    HeadlessSystem system;
    Owner owner;
    Typist typist;
    // Stays as it is if the dialog ends with result 0 before the second idle step has read the
    // box.
    WString text = "(open)";
    typist.onCreate = [&] {
        // Two separate idle steps: the first sends the input, the second looks at the dialog after
        // the loop has handled it.
        system.Script().WhenIdle([&] { c.send(system, owner, typist); });
        system.Script().WhenIdle([&] {
            // Enter, Escape or Alt+F4 has already ended the dialog, so there is no box to read and
            // nothing left to close.
            if (!typist.IsCreated())
                return;
            text = typist.box.GetText();
            system.PressCloseBox(typist);
        });
    };
    RunInProgram(system, [&] {
        ASSERT_TRUE(owner.LoadWindow(nullptr, "ID_Owner"));
        owner.Show();
        EXPECT_TRUE(typist.LoadWindow(&owner, "ID_Entry"));
        // A button ended the dialog, so the text comes from the copy its click handler made.
        if (typist.GetResult() != 0)
            text = typist.entered;
    });
    EXPECT_FALSE(system.Script().WatchdogFired());
    EXPECT_EQ(typist.GetResult(), c.result);
    EXPECT_EQ(text, WString(c.text));
    EXPECT_EQ(owner.mouseMoves, 0);
    EXPECT_EQ(owner.closes, 0);
}

// Each case sends its input to the owner, never to the dialog, and states the result and text that
// the dialog must end up with. The mouse case is the counterpart: keys are passed on, clicks and
// moves are not.
INSTANTIATE_TEST_SUITE_P(
    Forms, KeyboardOfADisabledOwner,
    testing::Values(KeyboardCase{"TypedTextGoesToTheFocusedTextBox",
                                 [](HeadlessSystem& s, Owner& o, Typist&) { s.Type(o, "Tester"); },
                                 0, "Tester"},
                    KeyboardCase{"EnterPressesTheDefaultButton",
                                 [](HeadlessSystem& s, Owner& o, Typist&) {
                                     s.Type(o, "Tester");
                                     // Enter must reach the dialog after the letters, since the Ok
                                     // handler copies the text at that moment.
                                     s.PressKey(o, WKey::Enter);
                                 },
                                 1, "Tester"},
                    KeyboardCase{
                        "EscapePressesTheCancelButton",
                        [](HeadlessSystem& s, Owner& o, Typist&) { s.PressKey(o, WKey::Escape); },
                        2, ""},
                    KeyboardCase{"EditingKeysEditTheText",
                                 [](HeadlessSystem& s, Owner& o, Typist&) {
                                     // Backspace takes the x away, leaving "Tester"; Home moves to
                                     // the front, and the A typed there makes "ATester".
                                     s.Type(o, "Testerx");
                                     s.PressKey(o, WKey::Backspace);
                                     s.PressKey(o, WKey::Home);
                                     s.Type(o, "A");
                                 },
                                 0, "ATester"},
                    KeyboardCase{"AltF4ClosesTheModalWindowNotTheOwner",
                                 [](HeadlessSystem& s, Owner& o, Typist&) {
                                     // The dialog closes through its close handler with result 0,
                                     // so the second idle step finds it gone and the text stays
                                     // "(open)". The x typed next must not disturb the owner,
                                     // whose close count stays 0.
                                     s.PressKey(o, WKey::F4, WModAlt);
                                     s.Type(o, "x");
                                 },
                                 0, "(open)"},
                    KeyboardCase{"AClickStaysIgnored",
                                 [](HeadlessSystem& s, Owner& o, Typist& dialog) {
                                     // On the dialog's Ok button, were it passed on.
                                     const WRect r = dialog.ok.GetRectangle();
                                     // Passed on, this click would end the dialog with result 1.
                                     // The expected 0 and the empty text show that the dialog
                                     // stayed open until its close box was pressed.
                                     s.Click(o, r.x + r.w / 2, r.y + r.h / 2);
                                     s.MoveMouse(o, 10, 10);
                                 },
                                 0, ""}),
    [](const testing::TestParamInfo<KeyboardCase>& param) { return param.param.what; });

// Builds a chain of three, with `owner` under `outer` and `outer` under `inner`, and types into
// the lower windows. Keys must climb to the topmost dialog of the chain, however far down they
// were sent.
TEST_F(FormsTest, TheKeyboardOfADisabledOwnerGoesToTheInnermostModalWindowOnly) {
    Run([&] {
        Owner owner;
        ASSERT_TRUE(owner.LoadWindow(nullptr, "ID_Owner"));
        owner.Show();
        Typist outer;
        Typist inner;
        // A window that a modal one disabled without owning it keeps no keyboard.
        Owner beside;
        WString innerText;
        outer.onCreate = [&] {
            system.Script().WhenIdle([&] {
                // Disabled by hand around the inner dialog's run, so it is disabled without being
                // in the chain of owners.
                beside.SetEnabled(false);
                EXPECT_TRUE(inner.LoadWindow(&outer, "ID_Entry"));
                beside.SetEnabled(true);
                // The inner dialog has ended, so this b and the Enter go one step up from `owner`
                // to `outer`, which ends with result 1 and the text "b".
                system.Type(owner, "b");
                system.PressKey(owner, WKey::Enter);
            });
        };
        inner.onCreate = [&] {
            system.Script().WhenIdle([&] {
                // The a climbs two steps and the b one, and both land in the inner box, giving
                // "ab". The c sent to `beside` must be lost.
                system.Type(owner, "a");
                system.Type(outer, "b");
                system.Type(beside, "c");
                // If this Escape were passed on, it would end the inner dialog before its text is
                // read below.
                system.PressKey(beside, WKey::Escape);
                system.Script().WhenIdle([&] {
                    innerText = inner.box.GetText();
                    // Sent to the lowest window of the chain, it must press the inner dialog's
                    // cancel button, hence result 2, and leave `outer` running.
                    system.PressKey(owner, WKey::Escape);
                });
            });
        };
        ASSERT_TRUE(beside.LoadWindow(nullptr, "ID_Owner"));
        beside.Show();
        EXPECT_TRUE(outer.LoadWindow(&owner, "ID_Entry"));
        EXPECT_EQ(innerText, WString("ab"));
        EXPECT_EQ(inner.GetResult(), 2);
        // Once the inner one has ended, the keys go to the outer one again.
        EXPECT_EQ(outer.GetResult(), 1);
        EXPECT_EQ(outer.entered, WString("b"));
        EXPECT_EQ(beside.closes, 0);
    });
}

}  // namespace

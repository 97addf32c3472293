/*
 * Runs modal and modeless windows on a headless system and checks their size, place, input and
 * closing. LoadWindow on a modal window returns only after that window has ended, so whatever a
 * test does meanwhile has to be set up beforehand: onCreate runs during creation and hands the
 * script steps for the running loop, the last of which closes the window. The event counters then
 * show what reached each window.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/window/WDialog.h"
#include "w/window/WDisplay.h"
#include "w/window/WModelessDialog.h"

namespace {

// A modal window that logs its events and ends when it is asked to close.
struct Dialog : WDialog {
    // Runs inside LoadWindow, before the modal loop has taken over. It may be left empty, but then
    // something else has to close the window.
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
        // Ends the modal loop, which lets the waiting LoadWindow return.
        EndDialog(0);
        return true;
    }
    bool Destroyed(WObject*, WEventData*) {
        ++destroys;
        return false;
    }
};

struct Owner : WModelessDialog {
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
        // A close that gets through therefore also shows in IsCreated, not just in the counter.
        Destroy();
        return true;
    }
};

struct FormsTest : ::testing::Test {
    HeadlessSystem system;
    void Run(const std::function<void()>& body) {
        RunInProgram(system, body);
        // A window that nobody closes would keep its loop running, so a run ended by the watchdog
        // counts as a failure even if the other checks passed.
        EXPECT_FALSE(system.Script().WatchdogFired());
    }
    WRect Screen() { return system.Display()->ScreenBounds(); }
};

TEST_F(FormsTest, AMaximisedPopUpCoversTheScreen) {
    Run([&] {
        Dialog field;
        // The press is put off until the loop is idle, because the window is still being created
        // here.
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
            // base height: 196 * 6 / 4 = 294, and 25 * 13 / 8 = 40.625, which rounds to 41.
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
        // Counts the window of the first dialog alone, so the failed load made none, not even for
        // a moment.
        EXPECT_EQ(system.WindowsCreated(), 1);
    });
}

TEST_F(FormsTest, TheOwnerTakesNoInputWhileAModalWindowRunsAndGetsItBackAfter) {
    Run([&] {
        Owner owner;
        ASSERT_TRUE(owner.LoadWindow(nullptr, "ID_Owner"));
        owner.Show();
        Dialog modal;
        modal.onCreate = [&] {
            // The owner is already disabled when the create event of the modal window arrives.
            EXPECT_FALSE(owner.GetEnabled());
            // Both inputs must be dropped. If the press got through, the owner would destroy
            // itself and the check of IsCreated below would fail.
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
        // Starts as true so that the check below fails if the inner call never ran.
        bool again = true;
        modal.onCreate = [&] {
            system.Script().WhenIdle([&] {
                // Called from within the loop of the first LoadWindow. It must return false at
                // once instead of starting a second loop on the same object.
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
            // Halving drops the half pixel of an odd size, so the centres may differ by one: a
            // width of 41 gives 20.
            EXPECT_LE(std::abs((m.x + m.w / 2) - (o.x + o.w / 2)), 1);
            EXPECT_LE(std::abs((m.y + m.h / 2) - (o.y + o.h / 2)), 1);
            system.Script().WhenIdle([&] { system.PressCloseBox(modal); });
        };
        modal.LoadWindow(&owner, "ID_Table");
    });
}

TEST_F(FormsTest, APostedCloseRequestReachesTheWindowAfterTheHandler) {
    Run([&] {
        Dialog modal;
        modal.onCreate = [&] {
            // No close box is pressed in this test; the posted request alone has to end the
            // dialog. The counter still at 0 shows that posting does not call the close handler
            // directly.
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
                // The delay gives the modal loop time to deliver the request wrongly, which would
                // show here as a closed owner.
                system.Script().After(100, [&] {
                    EXPECT_EQ(owner.closes, 0);
                    EXPECT_TRUE(owner.IsCreated());
                    system.PressCloseBox(modal);
                });
            };
            // Posted before any loop runs, so the request is still waiting when the modal window
            // starts.
            owner.PostCloseRequest();
            if (hideOwner) {
                owner.Hide();
            }
            // The hidden owner is not passed on, so in that round hiding is the one thing that
            // keeps it from taking input. In the other round the modal window disables it.
            EXPECT_TRUE(modal.LoadWindow(hideOwner ? nullptr : &owner, "ID_Entry"));
            EXPECT_EQ(owner.closes, 0);
            if (hideOwner) {
                owner.Show();
            }
            // Another window's loop delivers the request, now that the owner takes input.
            Dialog other;
            // This window has no owner and leaves the first one enabled, so the request can now go
            // through while it runs.
            other.onCreate = [&] {
                system.Script().After(100, [&] {
                    EXPECT_EQ(owner.closes, 1);
                    EXPECT_FALSE(owner.IsCreated());
                    system.PressCloseBox(other);
                });
            };
            EXPECT_TRUE(other.LoadWindow(nullptr, "ID_Entry"));
            // Still 1 after the loop has ended: the request was delivered once and not repeated.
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
            system.Script().WhenIdle([&] {
                // Counts are compared with an earlier value, since showing a window may raise it
                // as well.
                raisedBefore = system.TimesRaised(modal);
                system.Activate(owner);
                // A second wait for idle lets the system handle the activation before the count is
                // read again.
                system.Script().WhenIdle([&] {
                    raisedAfter = system.TimesRaised(modal);
                    system.PressCloseBox(modal);
                });
            });
        };
        EXPECT_TRUE(modal.LoadWindow(&owner, "ID_Entry"));
        // Exactly one more raise: the keyboard is passed on once, without the two windows taking
        // it from each other.
        EXPECT_EQ(raisedAfter, raisedBefore + 1);
        // A window that takes input keeps the keyboard it was given.
        const int ownerRaised = system.TimesRaised(owner);
        Dialog other;
        other.onCreate = [&] {
            // The owner is enabled here, as the other window was loaded without one, so activating
            // it must not raise it again.
            system.Activate(owner);
            system.Script().WhenIdle([&] { system.PressCloseBox(other); });
        };
        EXPECT_TRUE(other.LoadWindow(nullptr, "ID_Entry"));
        EXPECT_EQ(system.TimesRaised(owner), ownerRaised);
    });
}

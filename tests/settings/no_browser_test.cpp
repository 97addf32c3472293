/*
 * Clicks the three links on a desktop set up without a browser and checks in the next step that
 * nothing was printed, no child process is left and no further window opened.
 */
#include <gtest/gtest.h>

#include "tests/settings/BrowserHome.h"
#include "tests/settings/StartWindowProgram.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

namespace {

// A desktop without a browser: a click on a link changes nothing and says nothing.
TEST(NoBrowserTest, ALinkWithoutABrowserDoesNothingVisible) {
    BrowserHome home(false);
    WithStartWindow({
        [](StartWindowProgram& p, StartWindow& w) {
            testing::internal::CaptureStderr();
            testing::internal::CaptureStdout();
            ClickOn(p, *w.label_10);
            ClickOn(p, *w.label_12);
            ClickOn(p, *w.pictb_4);
        },
        [](StartWindowProgram& p, StartWindow& w) {
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(ChildProcesses(), 0);
            EXPECT_TRUE(w.GetVisible());
            EXPECT_EQ(w.GetActivePopup(), nullptr);
            // The start window and the splash make two; a message box about the browser would be a
            // third.
            EXPECT_EQ(p.System().WindowsCreated(), 2);
        },
    });
}

}  // namespace

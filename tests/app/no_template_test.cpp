#include <gtest/gtest.h>

#include "app/MainWindow.h"
#include "tests/support/HeadlessSystem.h"
#include "w/app/WWinMain.h"

namespace {

// Linked without the program's resources: the start window's template is missing.
TEST(NoTemplateTest, TheProgramEndsWithMinusOneWithoutAWindowOrALoop) {
    HeadlessSystem system;
    char commandLine[] = "";
    EXPECT_EQ(WinMain(&system, nullptr, commandLine, 1), -1);
    EXPECT_EQ(mainForm, nullptr);
    EXPECT_EQ(system.Script().WaitCount(), 0);
    EXPECT_EQ(system.WindowsCreated(), 0);
}

}  // namespace

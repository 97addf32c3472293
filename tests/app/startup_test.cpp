#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/MainWindow.h"
#include "settings/Form1.h"
#include "tests/support/HeadlessSystem.h"
#include "w/app/WWinMain.h"
#include "w/core/WFilePath.h"
#include "w/system/WExecutable.h"

namespace {

// Whether the high-score file exists when the start window is destroyed.
struct FileProbe {
    WString path;
    bool existedAtDestroy = false;
    bool Destroyed(WObject*, WEventData*) {
        existedAtDestroy = std::filesystem::exists(path.GetText());
        return false;
    }
} probe;

int RunProgram(HeadlessSystem& system) {
    char commandLine[] = "";
    return WinMain(&system, nullptr, commandLine, 1);
}

TEST(StartupTest, TheStartWindowOpensWithItsTitleAndSizeAndItsCloseBoxEndsTheProgram) {
    HeadlessSystem system;
    bool checked = false;
    system.Script().WhenIdle([&] {
        ASSERT_NE(mainForm, nullptr);
        EXPECT_TRUE(mainForm->GetVisible());
        EXPECT_EQ(mainForm->GetText(), WString("Kobalwig | der Tolpo-Shooter"));
        EXPECT_EQ(mainForm->GetWidth(), 539);
        EXPECT_EQ(mainForm->GetHeight(), 382);
        EXPECT_EQ(mainForm->GetName(), WString("Form1"));
        checked = true;
        system.PressCloseBox(*mainForm);
    });
    EXPECT_EQ(RunProgram(system), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(mainForm, nullptr);
}

TEST(StartupTest, TheMainWindowReferenceIsSetWhileTheStartWindowIsMadeAndClearedAfterTheEnd) {
    HeadlessSystem system;
    int seen = 0;
    system.OnWindowCreated([&] {
        EXPECT_NE(mainForm, nullptr);
        ++seen;
    });
    system.Script().WhenIdle([&] { system.PressCloseBox(*mainForm); });
    EXPECT_EQ(RunProgram(system), 0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(mainForm, nullptr);
}

TEST(StartupTest, TheHighScoreFileIsWrittenBeforeTheStartWindowGoes) {
    HeadlessSystem system;
    const WString path = WFilePath(GetExecutablePath()).GetDirectory() + "kobalwig.hsc";
    std::remove(path.GetText());
    system.Script().WhenIdle([&] {
        mainForm->DestroyEvent.Attach(&probe, &FileProbe::Destroyed);
        probe.path = path;
        system.PressCloseBox(*mainForm);
    });
    EXPECT_EQ(RunProgram(system), 0);
    EXPECT_TRUE(probe.existedAtDestroy);
}

TEST(StartupTest, AQuitRequestFromOutsideClosesTheStartWindowTheOrderlyWay) {
    HeadlessSystem system;
    system.Script().WhenIdle([&] { system.Script().PostQuitRequest(); });
    EXPECT_EQ(RunProgram(system), 0);
    EXPECT_EQ(mainForm, nullptr);
    EXPECT_FALSE(system.Script().WatchdogFired());
}

TEST(StartupTest, TheProgramRunsTwiceInOneProcessAlike) {
    for (int run = 0; run < 2; ++run) {
        HeadlessSystem system;
        system.Script().WhenIdle([&] { system.PressCloseBox(*mainForm); });
        EXPECT_EQ(RunProgram(system), 0);
    }
}

TEST(StartupTest, TheEmptyStartWindowIsCaptured) {
    HeadlessSystem system;
    system.Script().WhenIdle([&] {
        EXPECT_TRUE(CapturePng(*mainForm, "start-window.png"));
        EXPECT_EQ(mainForm->Canvas().PixelAt(10, 10), 0xFFC0C0C0u);
        system.PressCloseBox(*mainForm);
    });
    RunProgram(system);
}

}  // namespace

/*
 * Runs the whole program through WinMain on a headless system and checks how it starts, closes and
 * saves. WinMain does not return before the program ends, so each test first queues its actions as
 * script steps and only then calls RunProgram. The queued steps run in order: the first usually
 * clicks the splash away, and the next finds the start window visible. What must hold after the
 * end, such as the cleared mainForm and the high-score file, is checked once RunProgram has
 * returned.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "settings/Form1.h"
#include "tests/support/HeadlessSystem.h"
#include "w/app/WWinMain.h"
#include "w/core/WFilePath.h"
#include "w/system/WExecutable.h"
#include "w/window/WCanvas.h"

namespace {

// Whether the high-score file exists when the start window is destroyed.
struct FileProbe {
    WString path;
    // Stays false if the event never comes, so a handler that was not called fails the test as
    // well.
    bool existedAtDestroy = false;
    bool Destroyed(WObject*, WEventData*) {
        existedAtDestroy = std::filesystem::exists(path.GetText());
        return false;
    }
} probe;

// The file lies beside the test's own executable, so the tests that delete or read it share one
// file and must not run at the same time.
WString HighScorePath() {
    return WFilePath(GetExecutablePath()).GetDirectory() + "kobalwig.hsc";
}

int RunProgram(HeadlessSystem& system) {
    // A writable array, because WinMain takes the command line as a plain char pointer and a
    // string literal would not convert to it.
    char commandLine[] = "";
    return WinMain(&system, nullptr, commandLine, 1);
}

// The splash runs over the hidden start window until it is clicked.
void ClickSplashAway(HeadlessSystem& system) {
    // Only queues the click; nothing happens until RunProgram is called. The system is captured by
    // reference and has to outlive the run.
    system.Script().WhenIdle([&system] {
        // A failed ASSERT leaves this step only, not the test that queued it.
        ASSERT_NE(mainForm, nullptr);
        WForm* splash = mainForm->GetActivePopup();
        ASSERT_NE(splash, nullptr);
        EXPECT_FALSE(mainForm->GetVisible());
        system.Click(*splash, splash->GetWidth() / 2, splash->GetHeight() / 2);
    });
}

TEST(StartupTest, TheStartWindowOpensWithItsTitleAndSizeAndItsCloseBoxEndsTheProgram) {
    HeadlessSystem system;
    ClickSplashAway(system);
    // Proves that the step below ran: without it, a run that ended early would pass with none of
    // the expectations tried.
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
    // mainForm must already be set when the first window is created, not only after the start
    // window has been completed.
    system.OnWindowCreated([&] {
        EXPECT_NE(mainForm, nullptr);
        ++seen;
    });
    ClickSplashAway(system);
    system.Script().WhenIdle([&] { system.PressCloseBox(*mainForm); });
    EXPECT_EQ(RunProgram(system), 0);
    // The start window, then the splash over it.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(mainForm, nullptr);
}

TEST(StartupTest, TheHighScoreFileIsWrittenBeforeTheStartWindowGoes) {
    HeadlessSystem system;
    const WString path = HighScorePath();
    std::remove(path.GetText());
    ClickSplashAway(system);
    system.Script().WhenIdle([&] {
        // Attached only now, because the form does not exist before the run. The probe is a
        // global, so it is still there when the event is raised during the shutdown.
        mainForm->DestroyEvent.Attach(&probe, &FileProbe::Destroyed);
        probe.path = path;
        system.PressCloseBox(*mainForm);
    });
    EXPECT_EQ(RunProgram(system), 0);
    EXPECT_TRUE(probe.existedAtDestroy);
}

TEST(StartupTest, AQuitRequestFromOutsideClosesTheStartWindowTheOrderlyWay) {
    HeadlessSystem system;
    ClickSplashAway(system);
    system.Script().WhenIdle([&] { system.Script().PostQuitRequest(); });
    EXPECT_EQ(RunProgram(system), 0);
    EXPECT_EQ(mainForm, nullptr);
    EXPECT_FALSE(system.Script().WatchdogFired());
}

TEST(StartupTest, AQuitRequestWhileTheSplashShowsEndsTheProgramWithTheFileSaved) {
    HeadlessSystem system;
    const WString path = HighScorePath();
    std::remove(path.GetText());
    // No click is queued here: the quit request alone has to end the modal splash and then the
    // start window behind it.
    system.Script().At(100, [&] { system.Script().PostQuitRequest(); });
    EXPECT_EQ(RunProgram(system), 0);
    EXPECT_EQ(mainForm, nullptr);
    EXPECT_TRUE(std::filesystem::exists(path.GetText()));
    EXPECT_FALSE(system.Script().WatchdogFired());
}

// What one run of the program shows and leaves behind.
struct RunRecord {
    // Differs from the 0 of an orderly end, so an unfilled record cannot pass for a good run.
    int exitCode = -1;
    int windowsCreated = 0;
    WString title;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> picture;
    bool referenceCleared = false;
    std::string file;
};

RunRecord RecordRun() {
    std::remove(HighScorePath().GetText());
    HeadlessSystem system;
    RunRecord run;
    ClickSplashAway(system);
    system.Script().WhenIdle([&] {
        // Painting first makes sure that the canvas holds the finished window. The pixels are then
        // copied, width times height of them, because the window is gone by the time the two runs
        // are compared.
        mainForm->PaintNow();
        const WCanvas& canvas = mainForm->Canvas();
        run.picture.assign(canvas.Pixels(), canvas.Pixels() + canvas.Width() * canvas.Height());
        run.title = mainForm->GetText();
        run.width = mainForm->GetWidth();
        run.height = mainForm->GetHeight();
        system.PressCloseBox(*mainForm);
    });
    run.exitCode = RunProgram(system);
    run.windowsCreated = system.WindowsCreated();
    run.referenceCleared = mainForm == nullptr;
    // Read after the run, since closing the window is what writes the file. Binary mode keeps the
    // bytes as they are for the comparison.
    std::ifstream in(HighScorePath().GetText(), std::ios::binary);
    run.file.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

// Nothing of the first run (the application object, the main-window reference, the
// queue, the fonts) may leak into the second: both start from no file and must show
// and leave the same.
TEST(StartupTest, TheProgramRunsTwiceInOneProcessAlike) {
    const RunRecord first = RecordRun();
    const RunRecord second = RecordRun();
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.windowsCreated, 2);
    EXPECT_TRUE(first.referenceCleared);
    EXPECT_FALSE(first.picture.empty());
    EXPECT_FALSE(first.file.empty());

    EXPECT_EQ(second.exitCode, first.exitCode);
    EXPECT_EQ(second.windowsCreated, first.windowsCreated);
    EXPECT_EQ(second.title, first.title);
    EXPECT_EQ(second.width, first.width);
    EXPECT_EQ(second.height, first.height);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two lists of
    // pixels.
    EXPECT_TRUE(second.picture == first.picture) << "the two runs painted different windows";
    EXPECT_EQ(second.referenceCleared, first.referenceCleared);
    EXPECT_EQ(second.file, first.file);
}

}  // namespace

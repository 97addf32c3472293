/*
 * Checks the life of a program object: the start, run and end handlers in their order, the result
 * code they share and the current machine afterwards. App logs each phase, and its start handler
 * either aborts or posts the quit message that the run phase then finds in the queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScriptedMachine.h"
#include "w/app/WExeApplication.h"

namespace {

struct App : WExeApplication {
    std::vector<std::string> log;
    bool abortOnStart = false;
    int exitCode = 0;
    App() {
        StartEvent.Attach(this, &App::Start);
        RunEvent.Attach(this, &App::RunLoop);
        EndEvent.Attach(this, &App::End);
    }
    bool Start(WObject*, WApplicationEventData* data) {
        log.push_back("start");
        EXPECT_FALSE(data->abort);
        EXPECT_EQ(data->resultCode, 0);
        if (abortOnStart) {
            data->abort = true;
            data->resultCode = -1;
        } else {
            // Posted before the loop runs; the message waits until ProcessMessages picks it up.
            WPostQuitMessage(exitCode);
        }
        return true;
    }
    bool RunLoop(WObject*, WApplicationEventData* data) {
        log.push_back("run");
        data->resultCode = ProcessMessages();
        return true;
    }
    bool End(WObject*, WApplicationEventData*) {
        log.push_back("end");
        return true;
    }
};

TEST(ApplicationTest, RunFiresStartRunEndAndReturnsTheQuitCode) {
    ScriptedMachine system;
    App app;
    app.exitCode = 5;
    // The 5 travels from the quit message through ProcessMessages into resultCode, which Run
    // returns.
    EXPECT_EQ(app.Run(&system, nullptr, nullptr, 0), 5);
    EXPECT_EQ(app.log, (std::vector<std::string>{"start", "run", "end"}));
}

TEST(ApplicationTest, AnAbortedStartSkipsTheRunButNotTheEnd) {
    ScriptedMachine system;
    App app;
    app.abortOnStart = true;
    // With the run phase skipped, the -1 set by the start handler stays the result.
    EXPECT_EQ(app.Run(&system, nullptr, nullptr, 0), -1);
    EXPECT_EQ(app.log, (std::vector<std::string>{"start", "end"}));
}

TEST(ApplicationTest, TheSystemIsCurrentOnlyWhileTheProgramRuns) {
    ScriptedMachine system;
    App app;
    app.Run(&system, nullptr, nullptr, 0);
    EXPECT_EQ(WMachine::Current(), nullptr);
}

}  // namespace

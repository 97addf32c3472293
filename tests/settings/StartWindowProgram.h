#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "settings/Form1.h"
#include "settings/Splash.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/VirtualAudioDevice.h"
#include "w/app/WExeApplication.h"
#include "w/media/WSoundPlayer.h"

// The start window as the program makes it, with its members in reach of the test.
struct StartWindow : Form1 {
    using Base = Form1;
    FORM1_BINDINGS(W_USING_CONTROL, W_USING_OBJECT, W_NOTHING, W_NOTHING)
};

// A program that makes the start window its main window, as the start-up does, runs the
// loop until the window has been closed and deletes it at the end. The script drives it.
class StartWindowProgram : public WExeApplication {
  public:
    explicit StartWindowProgram(HeadlessSystem& system) : system_(system) {
        StartEvent.Attach(this, &StartWindowProgram::Start);
        RunEvent.Attach(this, &StartWindowProgram::Loop);
        EndEvent.Attach(this, &StartWindowProgram::End);
    }
    ~StartWindowProgram() override {
        StartEvent.Detach(this, &StartWindowProgram::Start);
        RunEvent.Detach(this, &StartWindowProgram::Loop);
        EndEvent.Detach(this, &StartWindowProgram::End);
    }

    // A sound device on the virtual clock, whose starts the test reads.
    VirtualAudioDevice& WithSound() {
        auto device = std::make_unique<VirtualAudioDevice>(system_.Clock(), system_.Events());
        device_ = device.get();
        player_ = std::make_unique<WSoundPlayer>(std::move(device));
        system_.SetAudio(player_.get());
        return *device_;
    }

    // The exit code.
    int Run() { return WExeApplication::Run(&system_, nullptr, nullptr, 0); }
    // The start window while it exists.
    StartWindow* Window() const { return window_.get(); }
    HeadlessSystem& System() { return system_; }

    // Clicks the splash away, in its middle, the first time the program waits.
    void ClickSplashAway() {
        system_.Script().WhenIdle([this] {
            Splash* splash = window_->dlg_splash;
            ASSERT_TRUE(splash && splash->IsCreated());
            system_.Click(*splash, splash->GetWidth() / 2, splash->GetHeight() / 2);
        });
    }

  private:
    bool Start(WObject*, WApplicationEventData* data) {
        window_ = std::make_unique<StartWindow>();
        SetMainWindow(window_.get());
        if (!window_->Create(nullptr)) {
            data->resultCode = -1;
            data->abort = true;
        }
        return true;
    }
    bool Loop(WObject*, WApplicationEventData* data) {
        data->resultCode = ProcessMessages();
        return true;
    }
    bool End(WObject*, WApplicationEventData*) {
        window_.reset();
        SetMainWindow(nullptr);
        return true;
    }

    HeadlessSystem& system_;
    VirtualAudioDevice* device_ = nullptr;
    std::unique_ptr<WSoundPlayer> player_;
    std::unique_ptr<StartWindow> window_;
};

using StartWindowStep = std::function<void(StartWindowProgram&, StartWindow&)>;

// Runs the program up to the start window, then the steps, each when the program waits
// for input again, and closes the window. The exit code must be 0.
inline void WithStartWindow(const std::vector<StartWindowStep>& steps) {
    HeadlessSystem system;
    StartWindowProgram program(system);
    program.ClickSplashAway();
    for (const StartWindowStep& step : steps)
        system.Script().WhenIdle([&program, &step] { step(program, *program.Window()); });
    system.Script().WhenIdle([&] { system.PressCloseBox(*program.Window()); });
    EXPECT_EQ(program.Run(), 0);
    EXPECT_FALSE(system.Script().WatchdogFired());
}

inline void WithStartWindow(const StartWindowStep& look) {
    WithStartWindow(std::vector<StartWindowStep>{look});
}

// A click in the middle of a control, as a player makes it.
inline void ClickOn(StartWindowProgram& program, const WControl& control) {
    const WRect r = control.GetRectangle();
    program.System().Click(*program.Window(), r.x + r.w / 2, r.y + r.h / 2);
}

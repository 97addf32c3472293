#pragma once

#include <functional>
#include <utility>

#include "tests/support/HeadlessSystem.h"
#include "w/app/WExeApplication.h"

// A program whose start opens a dialog as the game opens it: `body` runs inside the
// start event, so a modal dialog runs its loop there while the script drives it.
class DialogProgram : public WExeApplication {
  public:
    explicit DialogProgram(std::function<void()> body) : body_(std::move(body)) {
        StartEvent.Attach(this, &DialogProgram::Start);
    }
    ~DialogProgram() override { StartEvent.Detach(this, &DialogProgram::Start); }

    int Run(HeadlessSystem& system) { return WExeApplication::Run(&system, nullptr, nullptr, 0); }

  private:
    bool Start(WObject*, WApplicationEventData* data) {
        body_();
        // Nothing is left to run: the test is over once the dialog has ended.
        data->abort = true;
        return true;
    }

    std::function<void()> body_;
};

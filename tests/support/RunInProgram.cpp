/*
 * Runs a function from the start handler of a short-lived program, which then aborts so that no
 * run phase follows.
 */
#include "tests/support/RunInProgram.h"

#include "w/app/WExeApplication.h"
#include "w/app/WMachine.h"

namespace {
class BodyProgram : public WExeApplication {
  public:
    explicit BodyProgram(const std::function<void()>& body) : body_(body) {
        StartEvent.Attach(this, &BodyProgram::Start);
    }
    bool Start(WObject*, WApplicationEventData* data) {
        body_();
        data->abort = true;
        return true;
    }

  private:
    // Only a reference: the caller's function has to live until Run returns.
    const std::function<void()>& body_;
};
}  // namespace

void RunInProgram(WMachine& system, const std::function<void()>& body) {
    BodyProgram program(body);
    program.Run(&system, nullptr, nullptr, 0);
}

/*
 * Runs the application's three events with its machine, itself and a new message queue set up
 * around them. The previous machine and application are put back afterwards, so one Run may be
 * nested in another on the same thread.
 */
#include "w/app/WExeApplication.h"

namespace {
thread_local WExeApplication* currentApplication = nullptr;
}  // namespace

WExeApplication::~WExeApplication() = default;

bool WIsMainWindow(const WMessageTarget* window) {
    return currentApplication && currentApplication->IsMainWindow(window);
}

int WExeApplication::Run(HINSTANCE instance, HINSTANCE, const char*, int) {
    // Without an instance no event fires, not even EndEvent.
    if (!instance)
        return -1;
    WMachine* const previousSystem = WMachine::Current();
    WMachine::SetCurrent(instance);
    WExeApplication* const previousApplication = currentApplication;
    currentApplication = this;
    queue_ = std::make_unique<WMessageQueue>(instance->Clock(), instance->Events());

    // One record serves all three events, so a handler sees what earlier ones set.
    WApplicationEventData data;
    StartEvent.Fire(this, &data);
    if (!data.abort)
        RunEvent.Fire(this, &data);
    EndEvent.Fire(this, &data);

    // Torn down while this machine is still current; from here on ProcessMessages returns 0.
    queue_.reset();
    currentApplication = previousApplication;
    WMachine::SetCurrent(previousSystem);
    return data.resultCode;
}

int WExeApplication::ProcessMessages() {
    return queue_ ? queue_->Run(nullptr) : 0;
}

void WPostQuitMessage(int exitCode) {
    if (WMessageQueue* queue = WMessageQueue::Current())
        queue->PostQuit(exitCode);
}

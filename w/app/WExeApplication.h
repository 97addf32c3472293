#pragma once

#include <memory>

#include "w/app/WMessageQueue.h"
#include "w/app/WSystem.h"
#include "w/core/WEvent.h"

// The record the run operation hands to each of its three events.
class WApplicationEventData : public WEventData {
  public:
    bool abort = false;
    int resultCode = 0;
};

// The application object: Run fires StartEvent, then RunEvent unless a start handler set
// abort, then EndEvent (also after an abort), and returns the result code.
class WExeApplication : public WObject {
  public:
    WExeApplication() = default;
    ~WExeApplication() override;

    int Run(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand);

    // The main message loop: runs until the quit message and returns its exit code.
    int ProcessMessages();

    WEvent<WApplicationEventData> StartEvent;
    WEvent<WApplicationEventData> RunEvent;
    WEvent<WApplicationEventData> EndEvent;

  private:
    std::unique_ptr<WMessageQueue> queue_;
};

// Posts the quit message: the main loop ends with exitCode once it reaches it.
void WPostQuitMessage(int exitCode);

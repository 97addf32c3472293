#pragma once

#include <memory>

#include "w/app/WMachine.h"
#include "w/app/WMessage.h"
#include "w/app/WMessageQueue.h"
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

    // The window whose closing ends the program; null while there is none. The program
    // names it, before the window is created, so that its own create code sees it. The
    // application knows it only as a receiver of messages: windows are a part above it.
    void SetMainWindow(const WMessageTarget* window) { mainWindow_ = window; }
    bool IsMainWindow(const WMessageTarget* window) const {
        return window != nullptr && window == mainWindow_;
    }
    WEvent<WApplicationEventData> StartEvent;
    WEvent<WApplicationEventData> RunEvent;
    WEvent<WApplicationEventData> EndEvent;

  private:
    std::unique_ptr<WMessageQueue> queue_;
    const WMessageTarget* mainWindow_ = nullptr;
};

// Whether `window` is the main window of the application whose Run is on this thread's
// stack; false outside Run.
bool WIsMainWindow(const WMessageTarget* window);

// Posts the quit message: the main loop ends with exitCode once it reaches it.
void WPostQuitMessage(int exitCode);

#pragma once

#include <cstdint>

#include "w/app/WInput.h"

// A window or other receiver of messages, known to the queue by its handle so that a
// message for a receiver that is gone is dropped instead of reaching a dead object.
using WHandle = std::uint32_t;

enum class WMessageKind {
    Input,        // input for a top-level window
    Close,        // a posted request to close a window
    Quit,         // ends the main loop with exitCode
    QuitRequest,  // the desktop or a signal asks the whole program to end
};

struct WMessage {
    WMessageKind kind = WMessageKind::Input;
    WHandle target = 0;
    WInput input;
    int exitCode = 0;
};

class WMessageTarget {
  public:
    virtual ~WMessageTarget() = default;
    virtual void OnMessage(const WMessage& message) = 0;
    // Modeless top-level windows are closed when the program is asked to end.
    virtual bool ClosesOnQuitRequest() const { return false; }
    // The program ends: save now what closing would save. Asked of every receiver once
    // when the program is asked to end, before any window closes (a display that has
    // stopped answering may never let them), and when the display is gone.
    virtual void OnEndSession() {}
    // Repaints what changed; asked for through WMessageQueue::RequestPaint.
    virtual void OnPaint() {}
};

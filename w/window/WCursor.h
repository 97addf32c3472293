#pragma once

#include <memory>

class WNativeCursor;

// A mouse pointer shape. Empty is the standard arrow. A value: windows and controls that
// show the same cursor share it.
class WCursor {
  public:
    WCursor() = default;
    // From group cursor `number` of the program's module, with the cursor's own hot spot.
    // False, leaving the arrow, when there is no such cursor or no screen.
    bool Create(int number);
    bool IsEmpty() const { return native_ == nullptr; }
    // Shows it now; moving the mouse over a window shows that window's cursor again.
    void MakeCurrent() const;

  private:
    std::shared_ptr<WNativeCursor> native_;
};

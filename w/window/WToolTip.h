#pragma once

#include "w/app/WTimer.h"
#include "w/core/WString.h"
#include "w/window/WRect.h"

class WCanvas;
class WControl;
class WForm;

// The small yellow tip of a control, shown once the mouse has rested over the control
// for a moment. It is drawn over the form's own pixels, so it stays inside the form.
class WToolTip : public WObject {
  public:
    static constexpr std::uint32_t kDelayMs = 500;

    explicit WToolTip(WForm& form);
    ~WToolTip() override;

    // The mouse is at (x, y) of the form's client area, over `control` or over none.
    void Track(WControl* control, int x, int y);
    void Hide();
    void Forget(WControl* control);

    bool IsShown() const { return shown_; }
    const WString& GetText() const { return text_; }
    WRect GetRectangle() const { return rect_; }
    void Paint(WCanvas& canvas) const;

  private:
    bool Elapsed(WObject* source, WEventData* data);
    void ShowAt(int x, int y);

    WForm& form_;
    WTimer timer_;
    WControl* over_ = nullptr;
    int x_ = 0;
    int y_ = 0;
    bool shown_ = false;
    WString text_;
    WRect rect_;
};

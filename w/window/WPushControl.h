#pragma once

#include "w/window/WControl.h"

// What push buttons and check boxes share: they take the focus, Space presses them, and
// a left press shows them pushed while the mouse is held over them. Released over them,
// the press becomes Press(), as Space and the Alt letter do.
class WPushControl : public WControl {
  public:
    bool TakesFocus() const override { return true; }
    bool OnKeyDown(WKey key, unsigned modifiers) override;
    void OnMouseDown(const WMouseEventData& at) override;
    void OnMouseMove(const WMouseEventData& at) override;
    void OnMouseUp(const WMouseEventData& at) override;
    void OnCaptureLost() override;

  protected:
    bool IsPushed() const { return pushed_; }
    // The pushed look; changing it repaints the control.
    void SetPushed(bool pushed);

  private:
    bool pushed_ = false;
};

#pragma once

#include "w/window/WControl.h"

// A check box: the 13 x 13 box and its text to the right. An automatic one
// (BS_AUTOCHECKBOX) toggles itself on a click, Space or its Alt letter, before
// ClickEvent is raised.
class WCheckBox : public WControl {
  public:
    static constexpr int kBox = 13;
    static constexpr int kTextGap = 4;

    WCheckBox() = default;
    ~WCheckBox() override = default;

    void SetChecked(bool checked);
    bool GetChecked() const { return checked_; }

    void Paint(WCanvas& canvas) override;
    bool TakesFocus() const override { return true; }
    bool OnKeyDown(WKey key, unsigned modifiers) override;
    void OnMouseDown(const WMouseEventData& at) override;
    void OnMouseMove(const WMouseEventData& at) override;
    void OnMouseUp(const WMouseEventData& at) override;
    void OnCaptureLost() override;
    void Press() override;
    char Mnemonic() const override;

  protected:
    WSize ContentSize() const override;

  private:
    bool TogglesItself() const;
    void SetPushed(bool pushed);

    bool checked_ = false;
    bool pushed_ = false;
};

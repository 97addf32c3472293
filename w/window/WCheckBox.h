#pragma once

#include "w/window/WPushControl.h"

// A check box: the 13 x 13 box and its text to the right. An automatic one
// (BS_AUTOCHECKBOX) toggles itself on a click, Space or its Alt letter, before
// ClickEvent is raised.
class WCheckBox : public WPushControl {
  public:
    static constexpr int kBox = 13;
    static constexpr int kTextGap = 4;

    WCheckBox() = default;
    ~WCheckBox() override = default;

    void SetChecked(bool checked);
    bool GetChecked() const { return checked_; }

    void Paint(WCanvas& canvas) override;
    void Press() override;
    char Mnemonic() const override;

  protected:
    WSize ContentSize() const override;

  private:
    bool TogglesItself() const;

    bool checked_ = false;
};

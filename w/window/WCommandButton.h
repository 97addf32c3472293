#pragma once

#include "w/window/WControl.h"

// A push button. A press and release over it raises ClickEvent; so do Space while it
// has the focus, its Alt letter, Enter as the form's default button and Escape as the
// form's cancel button.
class WCommandButton : public WControl {
  public:
    WCommandButton() = default;
    ~WCommandButton() override = default;

    // Makes it the form's default button (drawn with the extra black frame).
    void SetDefault(bool on);
    bool IsDefault() const;
    // Highlighted is the pushed look; false shows it released.
    void SetHighlighted(bool on);
    bool GetHighlighted() const { return pushed_; }

    void Paint(WCanvas& canvas) override;
    bool TakesFocus() const override { return true; }
    bool IsPushButton() const override { return true; }
    bool OnKeyDown(WKey key, unsigned modifiers) override;
    void OnMouseDown(const WMouseEventData& at) override;
    void OnMouseMove(const WMouseEventData& at) override;
    void OnMouseUp(const WMouseEventData& at) override;
    void OnCaptureLost() override;
    void Press() override { RaiseClick(); }
    char Mnemonic() const override;

  protected:
    void OnBound(const WDialogItem& item) override;

  private:
    bool ShowsDefaultFrame() const;

    bool pushed_ = false;
};

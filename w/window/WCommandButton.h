#pragma once

#include "w/window/WPushControl.h"

// A push button. A press and release over it raises ClickEvent; so do Space while it
// has the focus, its Alt letter, Enter as the form's default button and Escape as the
// form's cancel button.
class WCommandButton : public WPushControl {
  public:
    WCommandButton() = default;
    ~WCommandButton() override = default;

    // Makes it the form's default button (drawn with the extra black frame).
    void SetDefault(bool on);
    bool IsDefault() const;
    // Highlighted is the pushed look; false shows it released.
    void SetHighlighted(bool on) { SetPushed(on); }
    bool GetHighlighted() const { return IsPushed(); }

    void Paint(WCanvas& canvas) override;
    bool IsPushButton() const override { return true; }
    void Press() override { RaiseClick(); }
    char Mnemonic() const override;

  protected:
    void OnBound(const WDialogItem& item) override;

  private:
    bool ShowsDefaultFrame() const;
};

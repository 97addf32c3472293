#pragma once

#include "w/window/WControl.h"

// An etched rectangle (SS_ETCHEDFRAME); an item one dialog unit wide or high is drawn
// as an etched line instead, as the form designer's rules are.
class WFrame : public WControl {
  public:
    WFrame() = default;
    ~WFrame() override = default;

    void Paint(WCanvas& canvas) override;
    bool TakesMouse() const override { return StaticTakesMouse(); }

  protected:
    void OnBound(const WDialogItem& item) override;

  private:
    bool vertical_ = false;
    bool horizontal_ = false;
};

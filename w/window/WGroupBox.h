#pragma once

#include "w/window/WControl.h"

// An etched frame with its caption set into the top edge, 7 pixels in from the left.
class WGroupBox : public WControl {
  public:
    static constexpr int kCaptionInset = 7;

    WGroupBox() = default;
    ~WGroupBox() override = default;

    void Paint(WCanvas& canvas) override;
    bool TakesMouse() const override { return false; }
};

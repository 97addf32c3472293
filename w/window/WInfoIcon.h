#pragma once

#include "w/window/WControl.h"

// The information sign of a message box: a blue disc with a white "i", 32 x 32.
class WInfoIcon : public WControl {
  public:
    static constexpr int kSize = 32;

    WInfoIcon() = default;
    ~WInfoIcon() override = default;

    void Paint(WCanvas& canvas) override;
};

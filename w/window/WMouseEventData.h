#pragma once

#include "w/app/WInput.h"
#include "w/core/WObject.h"

// Where the mouse is, in client pixels of the window whose event this is.
class WMouseEventData : public WEventData {
  public:
    int x = 0;
    int y = 0;
    WMouseButton button = WMouseButton::None;
    unsigned modifiers = 0;
};

#pragma once

#include "settings/__Splash_Base.h"

// The picture that greets the player: a shot and a cry after three quarters of a
// second, and it stays until it is clicked. The start window waits behind it.
class Splash : public __Splash_Base {
  public:
    Splash() = default;
    ~Splash() override = default;

  protected:
    bool pictb_1_Create(WObject* source, WEventData* data) override;
    bool pictb_1_LeftButtonUp(WObject* source, WMouseEventData* data) override;
    bool timer_sound_Timer(WObject* source, WEventData* data) override;
};

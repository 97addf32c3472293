#pragma once

#include "settings/__Splash_Base.h"

// The picture that greets the player: a shot and a cry after three quarters of a
// second, and it stays until it is clicked. The start window waits behind it.
class Splash : public __Splash_Base {
  public:
    Splash() = default;
    ~Splash() override = default;

  protected:
    SPLASH_BINDINGS(W_NOTHING, W_NOTHING, W_OVERRIDE_ON, W_OVERRIDE_ON_FORM)
};

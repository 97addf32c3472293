#pragma once

#include "settings/__Form1_Base.h"

// The start window: the player's settings, the way into a game, the high scores.
class Form1 : public __Form1_Base {
  public:
    Form1() = default;
    ~Form1() override = default;

  protected:
    bool Form1_Create() override;
};

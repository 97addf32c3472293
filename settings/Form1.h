#pragma once

#include "highscore/WHighScore.h"
#include "settings/__Form1_Base.h"

// The start window: the player's settings, the way into a game, the high scores.
class Form1 : public __Form1_Base {
  public:
    Form1();
    ~Form1() override;

    bool Form1_Close(WObject* source, WEventData* data);

    WHighScore highScoreTable;

  protected:
    bool Form1_Create() override;
};

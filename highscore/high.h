#pragma once

#include "highscore/__high_Base.h"

class WHighScore;

// The window that shows the nine places of the high-score table. It only shows them:
// the table belongs to the start window.
class high : public __high_Base {
  public:
    high() = default;
    ~high() override;

    // The table to show at the next opening; not owned.
    void SetHighScore(WHighScore* table) { highScores = table; }

  protected:
    bool high_Create() override;

  private:
    WHighScore* highScores = nullptr;
};

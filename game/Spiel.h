#pragma once

#include <cstdint>

#include "game/__Spiel_Base.h"
#include "w/media/WBitmap.h"
#include "w/window/WRect.h"

class WHighScore;

// The playing field: one opening is one game. Figures pop up on timers, a left press on
// one is a shot, the right button changes the weapon, and when the count-down has run
// out the score is told and, if good enough, entered. Between games the object keeps
// the settings of the last one and hands the start window back whether that game
// entered the high scores.
class Spiel : public __Spiel_Base {
  public:
    Spiel() = default;
    ~Spiel() override;

    // The six settings of a game, stored for the next opening; flags as strict booleans.
    void SetSettings(std::int32_t probability, std::int32_t stayTime, std::int32_t playTime,
                     WHighScore* highScores, bool professional, bool twentyFourHours);

    WHighScore* highScores = nullptr;  // the start window's table, not owned
    bool enteredHighScores = false;
    std::int32_t probability = 80;  // per cent that a figure is the one to shoot
    std::int32_t stayTime = 600;    // milliseconds a figure stays
    std::int32_t playTime = 90;     // seconds left; the running count-down
    std::int32_t score = 0;
    std::int32_t targetPoints = 0;
    std::int32_t targetSeconds = 0;
    std::int32_t weapon = 1;
    std::uint32_t dayCountdown = 86400;
    WBitmap bmpH1;
    WBitmap bmpS1;
    WBitmap bmpH2;
    WBitmap bmpS2;
    WBitmap bmpH3;
    WBitmap bmpS3;
    WRect screen;
    bool shootMe = false;
    bool professional = false;
    bool twentyFourHours = false;
    bool targetHittable = false;

  protected:
    bool Spiel_Create() override;
    SPIEL_BINDINGS(W_NOTHING, W_NOTHING, W_OVERRIDE_ON, W_OVERRIDE_ON_FORM)

    void EndGame();

  private:
    // The figure of this kind and size index, with what a hit on it is worth.
    void ShowFigure(bool shootMeFigure, std::uint32_t size);
    // A random place for the figure that keeps it wholly on the screen.
    void PlaceFigure();
};

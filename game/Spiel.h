#pragma once

#include <cstdint>

#include "game/__Spiel_Base.h"
#include "w/media/WBitmap.h"
#include "w/window/WRect.h"

class WHighScore;

// The playing field. Between games it keeps the settings of the last one and hands the
// start window back whether that game entered the high scores.
class Spiel : public __Spiel_Base {
  public:
    Spiel() = default;
    ~Spiel() override = default;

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
};

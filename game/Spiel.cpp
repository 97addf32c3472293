#include "game/Spiel.h"

void Spiel::SetSettings(std::int32_t probability_, std::int32_t stayTime_, std::int32_t playTime_,
                        WHighScore* highScores_, bool professional_, bool twentyFourHours_) {
    probability = probability_;
    stayTime = stayTime_;
    playTime = playTime_;
    highScores = highScores_;
    professional = professional_;
    twentyFourHours = twentyFourHours_;
}

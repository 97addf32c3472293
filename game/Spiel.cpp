/*
 * Prepares a game and takes it as far as its first figure. The settings are stored before the
 * window opens; opening then resets the score, measures the screen and loads the pictures. A
 * single delay follows, after which the count-down and the figure cycle run on their own timers.
 */
#include "game/Spiel.h"

#include "assets/PictureResource.h"
#include "game/Random.h"
#include "w/app/WTimer.h"
#include "w/window/WCursor.h"
#include "w/window/WLabel.h"
#include "w/window/WScreen.h"

Spiel::~Spiel() = default;

void Spiel::SetSettings(std::int32_t probability_, std::int32_t stayTime_, std::int32_t playTime_,
                        WHighScore* highScores_, bool professional_, bool twentyFourHours_) {
    probability = probability_;
    stayTime = stayTime_;
    // Also the running count-down, which opening does not reset, so each new game needs it set
    // again.
    playTime = playTime_;
    highScores = highScores_;
    professional = professional_;
    twentyFourHours = twentyFourHours_;
}

bool Spiel::Spiel_Create() {
    WCursor scope;
    scope.Create(101);
    SetCursor(scope);
    const WSize size = WGetScreenSize();
    // Set before the labels are centred; PlaceFigure later draws within it too.
    screen = {0, 0, size.w, size.h};
    score = 0;
    weapon = 1;
    dayCountdown = 86400;
    targetHittable = false;
    // Only a game that itself enters the table opens the high-score window afterwards.
    enteredHighScores = false;
    label_plusSek->SetTop(5);
    label_plusSek->SetLeft((screen.w - label_plusSek->GetWidth()) / 2);
    label_1->SetLeft((screen.w - label_1->GetWidth()) / 2);
    label_1->SetTop((screen.h - label_1->GetHeight()) / 2);
    LoadPictureResource("H1", bmpH1);
    LoadPictureResource("S1", bmpS1);
    LoadPictureResource("H2", bmpH2);
    LoadPictureResource("S2", bmpS2);
    LoadPictureResource("H3", bmpH3);
    LoadPictureResource("S3", bmpS3);
    label_score->SetTop(1);
    label_score->SetLeft(screen.w - label_score->GetWidth() - 50);
    label_zeit->SetText(twentyFourHours ? WString::Format("%u", dayCountdown)
                                        : WString::Format("%i", playTime));
    label_zeit->SetLeft(1);
    label_zeit->SetTop(1);
    timer_start->Start(3000);
    return false;
}

bool Spiel::timer_start_Timer(WObject*, WEventData*) {
    label_1->Hide();
    // Timers repeat until stopped.
    timer_start->Stop();
    timer_countdown->Start(1000);
    // 2000 to 5499 ms, so the first figure comes about 5 to 8.5 s after opening.
    timer_appear->Start(2000 + Random(3500));
    return false;
}

bool Spiel::cb_exit_Click(WObject*, WEventData*) {
    // Bypasses EndGame: no score message and no table entry.
    EndDialog(0);
    return false;
}

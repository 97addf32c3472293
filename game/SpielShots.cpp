// Shots, score and play time, the count-down of both modes, and the weapon switch.
#include "assets/PlayResourceSound.h"
#include "game/Random.h"
#include "game/Spiel.h"
#include "w/app/WTimer.h"
#include "w/window/WLabel.h"

namespace {
constexpr const char* kShotSounds[3] = {"PENG", "FORT", "BUMM"};
constexpr std::uint32_t kSync = SND_RESOURCE | SND_SYNC;
constexpr std::uint32_t kAsync = SND_RESOURCE | SND_ASYNC;
}  // namespace

bool Spiel::pictb_1_LeftButtonDown(WObject*, WMouseEventData*) {
    // In professional mode the figure to shoot cannot be hit, and no figure twice.
    if ((professional && shootMe) || !targetHittable)
        return false;
    targetHittable = false;
    // Nothing else is handled while the shot sounds; timers that fell due fire once after.
    PlayResourceSound(kShotSounds[(weapon - 1) % 3], kSync, nullptr);
    PlayResourceSound(Random(6) % 2 == 0 ? "AHH" : "AUA", kAsync, nullptr);
    if (shootMe) {
        score += targetPoints;
        playTime += targetSeconds;
        if (targetSeconds != 0)
            label_plusSek->SetText("+3 Sekunden");
    } else {
        score -= targetPoints;
        playTime -= targetSeconds;
        if (targetSeconds != 0)
            label_plusSek->SetText("-3 Sekunden");
    }
    if (targetSeconds != 0) {
        label_plusSek->Show();
        timer_bonus->Start(1000);
    }
    label_score->SetText(WString::Format("%i Punkte", score));
    return false;
}

bool Spiel::timer_bonus_Timer(WObject*, WEventData*) {
    timer_bonus->Stop();
    label_plusSek->Hide();
    return false;
}

// Counts timer events, not seconds: a shot that held the thread up costs no seconds.
bool Spiel::timer_countdown_Timer(WObject*, WEventData*) {
    if (twentyFourHours) {
        --dayCountdown;
        if (dayCountdown == 0) {
            EndGame();
            return false;
        }
        label_zeit->SetText(WString::Format("%u", dayCountdown));
        return false;
    }
    --playTime;
    if (playTime <= 0) {
        EndGame();
        return false;
    }
    label_zeit->SetText(WString::Format("%i", playTime));
    return false;
}

bool Spiel::Spiel_RightButtonUp(WObject*, WMouseEventData*) {
    weapon = weapon >= 3 ? 1 : weapon + 1;
    PlayResourceSound("WAFFE", kSync, nullptr);
    return false;
}

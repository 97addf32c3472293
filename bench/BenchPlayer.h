#pragma once

#include "game/Spiel.h"
#include "w/app/WTimer.h"

// Looks at the game ten times a second, as a player's eye: shoots every second figure
// that shows, and answers the message box and the name entry at the end.
struct Player {
    Spiel& spiel;
    WTimer timer;
    bool shootNext = true;
    WRect lastRect;

    explicit Player(Spiel& s);
    bool Look(WObject*, WEventData*);
    void Click(int x, int y);
    void Answer(WForm& popup);
};

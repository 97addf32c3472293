#pragma once

#include "w/window/WDialog.h"

class WCommandButton;
class WLabel;
class WPictureBox;
class WTimer;
class eintrag;

// The generated base of the playing field: its controls, timers and the name-entry
// dialog, each null while the window does not exist.
class __Spiel_Base : public WDialog {
  public:
    __Spiel_Base() = default;
    ~__Spiel_Base() override = default;

  protected:
    WCommandButton* cb_exit = nullptr;
    WLabel* label_zeit = nullptr;
    WTimer* timer_countdown = nullptr;
    WTimer* timer_appear = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WTimer* timer_stay = nullptr;
    WLabel* label_score = nullptr;
    eintrag* dlg_eintrag = nullptr;
    WLabel* label_plusSek = nullptr;
    WTimer* timer_bonus = nullptr;
    WTimer* timer_start = nullptr;
    WLabel* label_1 = nullptr;
};

#pragma once

#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"
#include "w/window/WMouseEventData.h"

class WCommandButton;
class WLabel;
class WPictureBox;
class WTimer;
class eintrag;

// The generated base of the playing field: builds its controls, timers and the
// name-entry dialog from "ID_Spiel", wires them to the form's handlers, ends the modal
// run when the window is closed and tears down what it built. Each member is null while
// the window does not exist; the controls stack front to back in member order.
class __Spiel_Base : public WDialog {
  public:
    // Runs the field modally over `parent` (none in the game) until it has closed.
    bool Create(WForm* parent) { return LoadWindow(parent, "ID_Spiel"); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

  protected:
    // The form's own create code, and its handlers.
    virtual bool Spiel_Create() = 0;
    virtual bool Spiel_RightButtonUp(WObject* source, WMouseEventData* data) = 0;
    virtual bool cb_exit_Click(WObject* source, WEventData* data) = 0;
    virtual bool pictb_1_LeftButtonDown(WObject* source, WMouseEventData* data) = 0;
    virtual bool pictb_1_MouseMove(WObject* source, WMouseEventData* data) = 0;
    virtual bool timer_start_Timer(WObject* source, WEventData* data) = 0;
    virtual bool timer_countdown_Timer(WObject* source, WEventData* data) = 0;
    virtual bool timer_appear_Timer(WObject* source, WEventData* data) = 0;
    virtual bool timer_stay_Timer(WObject* source, WEventData* data) = 0;
    virtual bool timer_bonus_Timer(WObject* source, WEventData* data) = 0;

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

  private:
    static const WFormDescription<__Spiel_Base>& Description();
    WGeneratedForm<__Spiel_Base> generated_{*this, Description()};
};

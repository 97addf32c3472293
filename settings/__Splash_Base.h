#pragma once

#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"

class WPictureBox;
class WTimer;

// The generated base of the splash: its picture and the timer before the sounds, from
// "ID_Splash", run modally over the still hidden start window.
class __Splash_Base : public WDialog {
  public:
    // Runs the splash modally over `parent` until it has been clicked away.
    bool Create(WForm* parent) { return LoadWindow(parent, "ID_Splash"); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

  protected:
    virtual bool pictb_1_Create(WObject* source, WEventData* data) = 0;
    virtual bool pictb_1_LeftButtonUp(WObject* source, WMouseEventData* data) = 0;
    virtual bool timer_sound_Timer(WObject* source, WEventData* data) = 0;

    WPictureBox* pictb_1 = nullptr;
    WTimer* timer_sound = nullptr;

  private:
    static const WFormDescription<__Splash_Base>& Description();
    WGeneratedForm<__Splash_Base> generated_{*this, Description()};
};

#pragma once

#include "w/app/WTimer.h"
#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"

class WPictureBox;

// The splash, member by member (WGeneratedForm.h tells how it is read).
#define SPLASH_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM) \
    W_CONTROL(WPictureBox, pictb_1, 101)                      \
    W_ON(pictb_1, WWindow, Create)                            \
    W_ON(pictb_1, WWindow, LeftButtonUp)                      \
    W_OBJECT(WTimer, timer_sound)                             \
    W_ON(timer_sound, WTimer, Timer)

// The generated base of the splash: its picture and the timer before the sounds, from
// "ID_Splash", run modally over the still hidden start window.
// Create runs the splash modally over its parent until it has been clicked away.
class __Splash_Base : public WDialog {
  protected:
    SPLASH_BINDINGS(W_DECLARE_CONTROL, W_DECLARE_OBJECT, W_DECLARE_ON, W_DECLARE_ON_FORM)
    W_GENERATED_BASE(__Splash_Base, "ID_Splash")
};

#pragma once

#include "w/app/WTimer.h"
#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"
#include "w/window/WMouseEventData.h"

class WCommandButton;
class WLabel;
class WPictureBox;

class eintrag;

// The playing field, member by member (WGeneratedForm.h tells how it is read).
#define SPIEL_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM)                               \
    W_ON_FORM(Spiel, RightButtonUp)                                                        \
    W_CONTROL(WCommandButton, cb_exit, 101, .role = WButtonRole::Cancel, .released = true) \
    W_ON(cb_exit, WWindow, Click)                                                          \
    W_CONTROL(WLabel, label_zeit, 102, .font = "14.MS Sans Serif", .foreColor = 14,        \
              .autoSize = true)                                                            \
    W_OBJECT(WTimer, timer_countdown)                                                      \
    W_ON(timer_countdown, WTimer, Timer)                                                   \
    W_OBJECT(WTimer, timer_appear)                                                         \
    W_ON(timer_appear, WTimer, Timer)                                                      \
    W_CONTROL(WPictureBox, pictb_1, 105)                                                   \
    W_ON(pictb_1, WWindow, LeftButtonDown)                                                 \
    W_ON(pictb_1, WWindow, MouseMove)                                                      \
    W_OBJECT(WTimer, timer_stay)                                                           \
    W_ON(timer_stay, WTimer, Timer)                                                        \
    W_CONTROL(WLabel, label_score, 107, .font = "14.MS Sans Serif", .foreColor = 3,        \
              .autoSize = true)                                                            \
    W_OBJECT(eintrag, dlg_eintrag)                                                         \
    W_CONTROL(WLabel, label_plusSek, 109, .font = "10.MS Sans Serif.Bold", .foreColor = 8, \
              .autoSize = true)                                                            \
    W_OBJECT(WTimer, timer_bonus)                                                          \
    W_ON(timer_bonus, WTimer, Timer)                                                       \
    W_OBJECT(WTimer, timer_start)                                                          \
    W_ON(timer_start, WTimer, Timer)                                                       \
    W_CONTROL(WLabel, label_1, 112, .font = "12.MS Sans Serif.Bold", .foreColor = 8,       \
              .autoSize = true)

// The generated base of the playing field: builds its controls, timers and the
// name-entry dialog from "ID_Spiel", wires them to the form's handlers, ends the modal
// run when the window is closed and tears down what it built. Each member is null while
// the window does not exist; the controls stack front to back in member order.
// Create runs the field modally over its parent (none in the game) until it has closed.
class __Spiel_Base : public WDialog {
  protected:
    // The form's own create code.
    virtual bool Spiel_Create() = 0;
    SPIEL_BINDINGS(W_DECLARE_CONTROL, W_DECLARE_OBJECT, W_DECLARE_ON, W_DECLARE_ON_FORM)
    W_GENERATED_BASE(__Spiel_Base, "ID_Spiel")
};

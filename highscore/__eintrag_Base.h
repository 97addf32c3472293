#pragma once

#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"

class WCommandButton;
class WLabel;
class WTextBox;

// The name-entry dialog, member by member (WGeneratedForm.h tells how it is read).
#define EINTRAG_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM)         \
    W_CONTROL(WLabel, label_1, 101, .autoSize = true)                  \
    W_CONTROL(WTextBox, textb_1, 102, .limit = 15)                     \
    W_CONTROL(WCommandButton, cb_1, 103, .role = WButtonRole::Default) \
    W_ON(cb_1, WWindow, Click)

// The generated base of the name-entry dialog: builds its three controls from
// "ID_eintrag", ends the dialog when it is closed and tears down what it built.
// Create runs the dialog modally over its parent until it has ended.
class __eintrag_Base : public WDialog {
  protected:
    EINTRAG_BINDINGS(W_DECLARE_CONTROL, W_DECLARE_OBJECT, W_DECLARE_ON, W_DECLARE_ON_FORM)
    W_GENERATED_BASE(__eintrag_Base, "ID_eintrag")
};

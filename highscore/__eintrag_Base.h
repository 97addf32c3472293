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
class __eintrag_Base : public WDialog {
  public:
    // Runs the dialog modally over `parent` until it has ended.
    bool Create(WForm* parent) { return LoadWindow(parent, "ID_eintrag"); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

  protected:
    EINTRAG_BINDINGS(W_DECLARE_CONTROL, W_DECLARE_OBJECT, W_DECLARE_ON, W_DECLARE_ON_FORM)

  private:
    static const WFormDescription<__eintrag_Base>& Description();
    WGeneratedForm<__eintrag_Base> generated_{*this, Description()};
};

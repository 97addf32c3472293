#pragma once

#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"

class WCommandButton;
class WLabel;
class WTextBox;

// The generated base of the name-entry dialog: builds its three controls from
// "ID_eintrag", ends the dialog when it is closed and tears down what it built.
class __eintrag_Base : public WDialog {
  public:
    // Runs the dialog modally over `parent` until it has ended.
    bool Create(WForm* parent) { return LoadWindow(parent, "ID_eintrag"); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

  protected:
    // The form's handler of the "&Ok" button.
    virtual bool cb_1_Click(WObject* source, WEventData* data) = 0;

    WLabel* label_1 = nullptr;
    WTextBox* textb_1 = nullptr;
    WCommandButton* cb_1 = nullptr;

  private:
    static const WFormDescription<__eintrag_Base>& Description();
    WGeneratedForm<__eintrag_Base> generated_{*this, Description()};
};

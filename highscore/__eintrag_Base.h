#pragma once

#include "w/window/WDialog.h"

class WCommandButton;
class WLabel;
class WTextBox;

// The generated base of the name-entry dialog: builds its three controls from
// "ID_eintrag", ends the dialog when it is closed and tears down what it built.
class __eintrag_Base : public WDialog {
  public:
    __eintrag_Base();
    ~__eintrag_Base() override;

    // Runs the dialog modally over `parent` until it has ended.
    bool Create(WForm* parent);
    virtual bool SetTabOrder();

  protected:
    // The form's handler of the "&Ok" button.
    virtual bool cb_1_Click(WObject* source, WEventData* data) = 0;

    WLabel* label_1 = nullptr;
    WTextBox* textb_1 = nullptr;
    WCommandButton* cb_1 = nullptr;

  private:
    bool __eintrag_Base_Create(WObject* source, WEventData* data);
    bool __eintrag_Base_Close(WObject* source, WEventData* data);
    bool __eintrag_Base_Destroy(WObject* source, WEventData* data);
};

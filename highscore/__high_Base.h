#pragma once

#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"

class WFrame;
class WLabel;

// The generated base of the high-score window: builds its 20 controls from "ID_high",
// ends the dialog when it is closed and tears down what it built.
class __high_Base : public WDialog {
  public:
    // Runs the dialog modally over `parent` until it has ended.
    bool Create(WForm* parent) { return LoadWindow(parent, "ID_high"); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

  protected:
    // The form's own code at the end of the create event.
    virtual bool high_Create() { return false; }

    WLabel* label_1 = nullptr;
    WLabel* label_2 = nullptr;
    WLabel* label_3 = nullptr;
    WLabel* label_4 = nullptr;
    WLabel* label_5 = nullptr;
    WLabel* label_6 = nullptr;
    WLabel* label_7 = nullptr;
    WLabel* label_8 = nullptr;
    WLabel* label_9 = nullptr;
    WFrame* frame_1 = nullptr;
    WFrame* frame_2 = nullptr;
    WLabel* label_10 = nullptr;
    WLabel* label_11 = nullptr;
    WLabel* label_12 = nullptr;
    WLabel* label_13 = nullptr;
    WLabel* label_14 = nullptr;
    WLabel* label_15 = nullptr;
    WLabel* label_16 = nullptr;
    WLabel* label_17 = nullptr;
    WLabel* label_18 = nullptr;

  private:
    static const WFormDescription<__high_Base>& Description();
    WGeneratedForm<__high_Base> generated_{*this, Description()};
};

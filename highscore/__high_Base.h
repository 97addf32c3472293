#pragma once

#include "w/window/WDialog.h"

class WFrame;
class WLabel;

// The generated base of the high-score window: builds its 20 controls from "ID_high",
// ends the dialog when it is closed and tears down what it built.
class __high_Base : public WDialog {
  public:
    __high_Base();
    ~__high_Base() override;

    // Runs the dialog modally over `parent` until it has ended.
    bool Create(WForm* parent);
    virtual bool SetTabOrder();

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
    bool __high_Base_Create(WObject* source, WEventData* data);
    bool __high_Base_Close(WObject* source, WEventData* data);
    bool __high_Base_Destroy(WObject* source, WEventData* data);
};

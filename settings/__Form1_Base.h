#pragma once

#include "w/window/WModelessDialog.h"

// The generated base of the start window: builds it from its template, ends the program
// when it is closed, and tears down what it built.
class __Form1_Base : public WModelessDialog {
  public:
    __Form1_Base();
    ~__Form1_Base() override;

    // Creates the window, modeless and hidden, from "ID_Form1"; true once it exists.
    bool Create(WForm* parent);
    virtual bool SetTabOrder();

  protected:
    // The form's own code at the end of the create event.
    virtual bool Form1_Create() { return false; }

  private:
    bool BaseCreate(WObject* source, WEventData* data);
    bool BaseClose(WObject* source, WEventData* data);
    bool BaseDestroy(WObject* source, WEventData* data);
};

#pragma once

#include "w/window/WGeneratedForm.h"
#include "w/window/WModelessDialog.h"

// The generated base of the start window: builds it from its template, ends the program
// when it is closed, and tears down what it built.
class __Form1_Base : public WModelessDialog {
  public:
    __Form1_Base() = default;
    ~__Form1_Base() override = default;

    // Creates the window, modeless and hidden, from "ID_Form1"; true once it exists.
    bool Create(WForm* parent) { return LoadWindow(parent, "ID_Form1"); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

  protected:
    // The form's own code at the end of the create event; it shows the window.
    virtual bool Form1_Create() { return false; }

  private:
    static const WFormDescription<__Form1_Base>& Description();
    WGeneratedForm<__Form1_Base> generated_{*this, Description()};
};

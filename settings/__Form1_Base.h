#pragma once

#include "w/window/WGeneratedForm.h"
#include "w/window/WModelessDialog.h"

class Spiel;
class Splash;
class WCheckBox;
class WCommandButton;
class WFrame;
class WGroupBox;
class WLabel;
class WPictureBox;
class WSlider;
class WTextBox;
class WUpDown;
class high;

// The generated base of the start window: builds its 37 controls and the three window
// objects from "ID_Form1", wires them to the form's handlers, ends the program when it
// is closed and tears down what it built.
class __Form1_Base : public WModelessDialog {
  public:
    // Creates the window, modeless and hidden, from "ID_Form1"; true once it exists.
    bool Create(WForm* parent) { return LoadWindow(parent, "ID_Form1"); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

  protected:
    // The form's own code at the end of the create event; it shows the window.
    virtual bool Form1_Create() { return false; }
    virtual bool Form1_Close(WObject* source, WEventData* data) = 0;
    virtual bool Form1_MouseMove(WObject* source, WMouseEventData* data) = 0;
    virtual bool checkbox_1_Click(WObject* source, WEventData* data) = 0;
    virtual bool checkbox_2_Click(WObject* source, WEventData* data) = 0;
    virtual bool checkbox_3_Click(WObject* source, WEventData* data) = 0;
    virtual bool cb_1_Click(WObject* source, WEventData* data) = 0;
    virtual bool slider_1_Scroll(WObject* source, WEventData* data) = 0;
    virtual bool pictb_1_Create(WObject* source, WEventData* data) = 0;
    virtual bool cb_3_Click(WObject* source, WEventData* data) = 0;
    virtual bool cb_2_Click(WObject* source, WEventData* data) = 0;
    virtual bool label_10_Create(WObject* source, WEventData* data) = 0;
    virtual bool label_10_LeftButtonUp(WObject* source, WMouseEventData* data) = 0;
    virtual bool label_12_LeftButtonUp(WObject* source, WMouseEventData* data) = 0;
    virtual bool pictb_4_Create(WObject* source, WEventData* data) = 0;
    virtual bool pictb_4_LeftButtonUp(WObject* source, WMouseEventData* data) = 0;
    virtual bool pictb_4_MouseMove(WObject* source, WMouseEventData* data) = 0;
    virtual bool checkbox_5_Click(WObject* source, WEventData* data) = 0;

    WGroupBox* groupb_1 = nullptr;
    WLabel* label_1 = nullptr;
    WCheckBox* checkbox_1 = nullptr;
    WCheckBox* checkbox_2 = nullptr;
    WCheckBox* checkbox_3 = nullptr;
    WFrame* frame_1 = nullptr;
    WLabel* label_2 = nullptr;
    WFrame* frame_2 = nullptr;
    WLabel* label_3 = nullptr;
    WLabel* label_4 = nullptr;
    WTextBox* textb_1 = nullptr;
    WFrame* frame_3 = nullptr;
    WUpDown* updown_1 = nullptr;
    WCommandButton* cb_1 = nullptr;
    WSlider* slider_1 = nullptr;
    WLabel* label_5 = nullptr;
    WLabel* label_6 = nullptr;
    Spiel* dlg_spiel = nullptr;
    WLabel* label_speed = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WPictureBox* pictb_2 = nullptr;
    WCommandButton* cb_3 = nullptr;
    WCommandButton* cb_2 = nullptr;
    WLabel* label_7 = nullptr;
    WLabel* label_8 = nullptr;
    WGroupBox* groupb_2 = nullptr;
    WPictureBox* pictb_3 = nullptr;
    WLabel* label_9 = nullptr;
    WLabel* label_10 = nullptr;
    WLabel* label_11 = nullptr;
    WLabel* label_12 = nullptr;
    WFrame* frame_4 = nullptr;
    WPictureBox* pictb_4 = nullptr;
    Splash* dlg_splash = nullptr;
    high* dlg_high = nullptr;
    WLabel* label_13 = nullptr;
    WFrame* frame_5 = nullptr;
    WCheckBox* checkbox_4 = nullptr;
    WFrame* frame_6 = nullptr;
    WCheckBox* checkbox_5 = nullptr;

  private:
    static const WFormDescription<__Form1_Base>& Description();
    WGeneratedForm<__Form1_Base> generated_{*this, Description()};
};

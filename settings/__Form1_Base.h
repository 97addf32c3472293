/*
 * Keeps one list from which the start window's members, its handler declarations and its
 * description are produced, so that these cannot name different controls. The list takes four
 * macros as parameters: the class below passes the W_DECLARE ones, and __Form1_Base.cpp hands the
 * same list to W_DESCRIBE_FORM along with the template's item numbers and Form1_Create. The splash
 * shows a further use of such a list: the derived form expands it again, with W_NOTHING for the
 * members and override macros for the handlers. A control that is added, removed or renumbered
 * therefore has to change in this list and in the template together.
 */
#pragma once

#include "w/window/WGeneratedForm.h"
#include "w/window/WModelessDialog.h"
#include "w/window/WSlider.h"

class Spiel;
class Splash;
class WCheckBox;
class WCommandButton;
class WFrame;
class WGroupBox;
class WLabel;
class WPictureBox;
class WTextBox;
// The up-down control is tied to its text box by number, not by name: .partner = 111 is the item
// number of textb_1, so renumbering that box means changing both lines. Its range runs from 30 to
// 120 and it starts at 90.
class WUpDown;
// Spiel, Splash and high enter through W_OBJECT, which takes a type and a name but no item number,
// because they are not controls of the template. The numbering still skips one value for each: 117
// is followed by 119 around dlg_spiel, and 133 by 136 around dlg_splash and dlg_high. Closing
// these gaps would break the match with the template.
class high;

// The start window, member by member in member order, each with its events: the
// template ID_FORM1 places the controls, this list names them, gives their settings
// and attaches the form's handlers (WGeneratedForm.h tells how it is read).
#define FORM1_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM)                                      \
    W_ON_FORM(Form1, Close)                                                                       \
    W_ON_FORM(Form1, EndSession)                                                                  \
    W_ON_FORM(Form1, MouseMove)                                                                   \
    W_CONTROL(WGroupBox, groupb_1, 101)                                                           \
    W_CONTROL(WLabel, label_1, 102, .autoSize = true)                                             \
    W_CONTROL(WCheckBox, checkbox_1, 103, .autoSize = true, .checked = true)                      \
    W_ON(checkbox_1, WWindow, Click)                                                              \
    W_CONTROL(WCheckBox, checkbox_2, 104, .autoSize = true)                                       \
    W_ON(checkbox_2, WWindow, Click)                                                              \
    W_CONTROL(WCheckBox, checkbox_3, 105, .autoSize = true)                                       \
    W_ON(checkbox_3, WWindow, Click)                                                              \
    W_CONTROL(WFrame, frame_1, 106)                                                               \
    W_CONTROL(WLabel, label_2, 107, .autoSize = true)                                             \
    W_CONTROL(WFrame, frame_2, 108)                                                               \
    W_CONTROL(WLabel, label_3, 109, .autoSize = true)                                             \
    W_CONTROL(WLabel, label_4, 110, .autoSize = true)                                             \
    W_CONTROL(WTextBox, textb_1, 111)                                                             \
    W_CONTROL(WFrame, frame_3, 112)                                                               \
    W_CONTROL(WUpDown, updown_1, 113, .partner = 111, .range = WRange{30, 120}, .position = 90)   \
    W_CONTROL(WCommandButton, cb_1, 114, .role = WButtonRole::Default, .released = true)          \
    W_ON(cb_1, WWindow, Click)                                                                    \
    W_CONTROL(WSlider, slider_1, 115, .range = WRange{100, 400}, .position = 300, .pageSize = 20, \
              .tickFrequency = 1)                                                                 \
    W_ON(slider_1, WSlider, Scroll)                                                               \
    W_CONTROL(WLabel, label_5, 116, .autoSize = true)                                             \
    W_CONTROL(WLabel, label_6, 117, .autoSize = true)                                             \
    W_OBJECT(Spiel, dlg_spiel)                                                                    \
    W_CONTROL(WLabel, label_speed, 119, .autoSize = true)                                         \
    W_CONTROL(WPictureBox, pictb_1, 120, .toolTip = "Schie\xDF auf mich!")                        \
    W_ON(pictb_1, WWindow, Create)                                                                \
    W_CONTROL(WPictureBox, pictb_2, 121, .toolTip = "Schie\xDF nicht auf mich!")                  \
    W_CONTROL(WCommandButton, cb_3, 122, .released = true)                                        \
    W_ON(cb_3, WWindow, Click)                                                                    \
    W_CONTROL(WCommandButton, cb_2, 123, .role = WButtonRole::Cancel, .released = true)           \
    W_ON(cb_2, WWindow, Click)                                                                    \
    W_CONTROL(WLabel, label_7, 124, .autoSize = true)                                             \
    W_CONTROL(WLabel, label_8, 125)                                                               \
    W_CONTROL(WGroupBox, groupb_2, 126)                                                           \
    W_CONTROL(WPictureBox, pictb_3, 127, .picture = &LoadLogo)                                    \
    W_CONTROL(WLabel, label_9, 128, .font = "8.MS Sans Serif.Bold")                               \
    W_CONTROL(WLabel, label_10, 129, .foreColor = 6)                                              \
    W_ON(label_10, WWindow, Create)                                                               \
    W_ON(label_10, WWindow, LeftButtonUp)                                                         \
    W_CONTROL(WLabel, label_11, 130, .font = "8.MS Sans Serif.Bold")                              \
    W_CONTROL(WLabel, label_12, 131, .foreColor = 6)                                              \
    W_ON(label_12, WWindow, LeftButtonUp)                                                         \
    W_CONTROL(WFrame, frame_4, 132)                                                               \
    W_CONTROL(WPictureBox, pictb_4, 133, .toolTip = "Junge junge, wirre Weste!")                  \
    W_ON(pictb_4, WWindow, Create)                                                                \
    W_ON(pictb_4, WWindow, LeftButtonUp)                                                          \
    W_ON(pictb_4, WWindow, MouseMove)                                                             \
    W_OBJECT(Splash, dlg_splash)                                                                  \
    W_OBJECT(high, dlg_high)                                                                      \
    W_CONTROL(WLabel, label_13, 136, .foreColor = 6)                                              \
    W_CONTROL(WFrame, frame_5, 137)                                                               \
    W_CONTROL(WCheckBox, checkbox_4, 138, .autoSize = true)                                       \
    W_CONTROL(WFrame, frame_6, 139)                                                               \
    W_CONTROL(WCheckBox, checkbox_5, 140, .autoSize = true)                                       \
    W_ON(checkbox_5, WWindow, Click)

// The generated base of the start window: builds its controls and the three window
// objects from "ID_Form1", wires them to the form's handlers, ends the program when it
// is closed and tears down what it built.
// Create makes the window, modeless and hidden, from "ID_Form1"; true once it exists.
class __Form1_Base : public WModelessDialog {
  protected:
    // The form's own code at the end of the create event; it shows the window.
    virtual bool Form1_Create() { return false; }
    // Becomes the members and the handlers that a derived form overrides. A handler's name is the
    // member, an underscore and the event, as the splash's pictb_1_Create shows, so renaming a
    // member in the list also renames the function to be defined. The order of the lines counts as
    // well: the Create events follow it, so the handler of pictb_1 cannot rely on anything that
    // those of label_10 or pictb_4 set up. Form1_Create is not in the list: it takes no arguments
    // and is passed on its own as .create.
    FORM1_BINDINGS(W_DECLARE_CONTROL, W_DECLARE_OBJECT, W_DECLARE_ON, W_DECLARE_ON_FORM)
    W_GENERATED_BASE(__Form1_Base, "ID_Form1")
};

// A form that binds each item once, with controls of their kinds and their own settings.
#include "tests/w/forms/checks/CheckItems.h"

#define CHECK_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM)               \
    W_ON_FORM(Check, RightButtonUp)                                        \
    W_CONTROL(WLabel, label_1, 101, .autoSize = true)                      \
    W_CONTROL(WCheckBox, checkbox_1, 102, .checked = true)                 \
    W_ON(checkbox_1, WWindow, Click)                                       \
    W_CONTROL(WPictureBox, pictb_1, 103, .toolTip = "Schie\xDF auf mich!") \
    W_OBJECT(WTimer, timer_1)                                              \
    W_ON(timer_1, WTimer, Timer)
#include "tests/w/forms/checks/CheckForm.inc"

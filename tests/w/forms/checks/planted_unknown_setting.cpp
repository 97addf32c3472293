// expect: 'WLabel::Settings' has no non-static data member named 'checked'
#include "tests/w/forms/checks/CheckItems.h"

#define CHECK_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM) \
    W_CONTROL(WLabel, label_1, 101, .checked = true)         \
    W_CONTROL(WCheckBox, checkbox_1, 102)                    \
    W_CONTROL(WPictureBox, pictb_1, 103)
#include "tests/w/forms/checks/CheckForm.inc"

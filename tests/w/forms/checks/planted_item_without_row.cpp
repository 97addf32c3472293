// expect: a template item has no binding
// expect: UnboundItem = 102
#include "tests/w/forms/checks/CheckItems.h"

#define CHECK_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM) \
    W_CONTROL(WLabel, label_1, 101)                          \
    W_CONTROL(WPictureBox, pictb_1, 103)
#include "tests/w/forms/checks/CheckForm.inc"

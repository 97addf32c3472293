// expect: W_CONTROL(WLabel, pictb_1, 103): the template item is of a kind WLabel does not show
#include "tests/w/forms/checks/CheckItems.h"

#define CHECK_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM) \
    W_CONTROL(WLabel, label_1, 101)                          \
    W_CONTROL(WCheckBox, checkbox_1, 102)                    \
    W_CONTROL(WLabel, pictb_1, 103)
#include "tests/w/forms/checks/CheckForm.inc"

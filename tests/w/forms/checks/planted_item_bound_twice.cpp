// expect: W_CONTROL(WLabel, label_2, 101): another row binds it
#include "tests/w/forms/checks/CheckItems.h"

// Binds item 101 twice, through label_1 and label_2, while items 102 and 103 are each bound once,
// as they should be.
#define CHECK_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM) \
    W_CONTROL(WLabel, label_1, 101)                          \
    W_CONTROL(WCheckBox, checkbox_1, 102)                    \
    W_CONTROL(WPictureBox, pictb_1, 103)                     \
    W_CONTROL(WLabel, label_2, 101)
#include "tests/w/forms/checks/CheckForm.inc"

#pragma once

#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"

class WFrame;
class WLabel;

// The high-score window, member by member (WGeneratedForm.h tells how it is read): the
// names of the nine places, two rules, their scores. kPlace1 and kPlace are the looks
// of place 1 and of the others (__high_Base.cpp).
#define HIGH_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM) \
    W_CONTROL(WLabel, label_1, 101, kPlace1)                \
    W_CONTROL(WLabel, label_2, 102, kPlace)                 \
    W_CONTROL(WLabel, label_3, 103, kPlace)                 \
    W_CONTROL(WLabel, label_4, 104, kPlace)                 \
    W_CONTROL(WLabel, label_5, 105, kPlace)                 \
    W_CONTROL(WLabel, label_6, 106, kPlace)                 \
    W_CONTROL(WLabel, label_7, 107, kPlace)                 \
    W_CONTROL(WLabel, label_8, 108, kPlace)                 \
    W_CONTROL(WLabel, label_9, 109, kPlace)                 \
    W_CONTROL(WFrame, frame_1, 110)                         \
    W_CONTROL(WFrame, frame_2, 111)                         \
    W_CONTROL(WLabel, label_10, 112, kPlace1)               \
    W_CONTROL(WLabel, label_11, 113, kPlace)                \
    W_CONTROL(WLabel, label_12, 114, kPlace)                \
    W_CONTROL(WLabel, label_13, 115, kPlace)                \
    W_CONTROL(WLabel, label_14, 116, kPlace)                \
    W_CONTROL(WLabel, label_15, 117, kPlace)                \
    W_CONTROL(WLabel, label_16, 118, kPlace)                \
    W_CONTROL(WLabel, label_17, 119, kPlace)                \
    W_CONTROL(WLabel, label_18, 120, kPlace)

// The generated base of the high-score window: builds its 20 controls from "ID_high",
// ends the dialog when it is closed and tears down what it built.
// Create runs the dialog modally over its parent until it has ended.
class __high_Base : public WDialog {
  protected:
    // The form's own code at the end of the create event.
    virtual bool high_Create() { return false; }
    HIGH_BINDINGS(W_DECLARE_CONTROL, W_DECLARE_OBJECT, W_DECLARE_ON, W_DECLARE_ON_FORM)
    W_GENERATED_BASE(__high_Base, "ID_high")
};

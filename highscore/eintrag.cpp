/*
 * Copies the typed text into enteredName before the dialog ends, by button or quit request.
 */
#include "highscore/eintrag.h"

#include "w/window/WTextBox.h"

eintrag::~eintrag() = default;

bool eintrag::cb_1_Click(WObject*, WEventData*) {
    enteredName = textb_1->GetText();
    EndDialog(0);
    return false;
}

void eintrag::CloseForQuitRequest() {
    // Without a text box, enteredName keeps its value.
    if (textb_1)
        enteredName = textb_1->GetText();
    __eintrag_Base::CloseForQuitRequest();
}

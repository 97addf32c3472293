#include "settings/Form1.h"

Form1::Form1() = default;

Form1::~Form1() {
    CloseEvent.Detach(this, &Form1::Form1_Close);
}

bool Form1::Form1_Create() {
    // Attached after the base's close handler, so it runs first: the table is saved
    // before the window goes.
    CloseEvent.Attach(this, &Form1::Form1_Close);
    Show();
    highScoreTable.SetDefaults();
    highScoreTable.LoadFromFile();
    return false;
}

bool Form1::Form1_Close(WObject*, WEventData*) {
    highScoreTable.SaveToFile();
    return false;
}

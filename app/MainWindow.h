#pragma once

class Form1;
class WForm;

// The main-window reference: the start window object, null whenever none exists. It is
// set before the window is created, so the window's own create code already sees it.
extern Form1* mainForm;

// Whether `window` is the main window: only closing that one ends the program.
bool IsMainWindow(const WForm* window);

Form1* CreateMainForm();
void DestroyMainForm();

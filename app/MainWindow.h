#pragma once

class Form1;
class WExeApplication;

// The main-window reference: the start window object, null whenever none exists. It is
// set before the window is created, so the window's own create code already sees it,
// and handed to the application, whose main window it is.
extern Form1* mainForm;

Form1* CreateMainForm(WExeApplication& application);
void DestroyMainForm(WExeApplication& application);

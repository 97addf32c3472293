/*
 * Creates and destroys the main form, with one helper that keeps the global pointer and the
 * application's main window in step.
 */
#include "app/MainWindow.h"

#include <new>

#include "settings/Form1.h"
#include "w/app/WExeApplication.h"

Form1* mainForm = nullptr;

namespace {
void SetMainForm(WExeApplication& application, Form1* form) {
    mainForm = form;
    application.SetMainWindow(form);
}
}  // namespace

Form1* CreateMainForm(WExeApplication& application) {
    Form1* form = new (std::nothrow) Form1();
    SetMainForm(application, form);
    if (form && form->Create(nullptr))
        return form;
    delete form;
    SetMainForm(application, nullptr);
    return nullptr;
}

void DestroyMainForm(WExeApplication& application) {
    // Both references still name the form while its destructor runs; they are cleared right after.
    delete mainForm;
    SetMainForm(application, nullptr);
}

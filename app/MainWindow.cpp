#include "app/MainWindow.h"

#include <new>

#include "settings/Form1.h"

Form1* mainForm = nullptr;

bool IsMainWindow(const WForm* window) {
    return mainForm && window == static_cast<const WForm*>(mainForm);
}

Form1* CreateMainForm() {
    Form1* form = new (std::nothrow) Form1();
    mainForm = form;
    if (form && form->Create(nullptr))
        return form;
    delete form;
    mainForm = nullptr;
    return nullptr;
}

void DestroyMainForm() {
    delete mainForm;
    mainForm = nullptr;
}

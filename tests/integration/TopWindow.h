#pragma once

#include <vector>

#include "w/app/WMessageQueue.h"
#include "w/window/WForm.h"

// The program's top-level windows that exist now, oldest first.
inline std::vector<WForm*> LiveForms() {
    std::vector<WForm*> forms;
    if (WMessageQueue* queue = WMessageQueue::Current()) {
        for (WMessageTarget* target : queue->Targets()) {
            auto* form = dynamic_cast<WForm*>(target);
            if (form != nullptr && form->IsCreated()) {
                forms.push_back(form);
            }
        }
    }
    return forms;
}

inline bool TakesInput(const WForm& form) {
    return form.GetVisible() && form.GetEnabled();
}

// The window that takes input now, the newest if (wrongly) several do; null if none.
inline WForm* TopWindow() {
    WForm* top = nullptr;
    for (WForm* form : LiveForms()) {
        if (TakesInput(*form)) {
            top = form;
        }
    }
    return top;
}

#include "w/window/WDialog.h"

bool WDialog::LoadWindow(WForm* owner, std::string_view templateName) {
    WMessageQueue* queue = WMessageQueue::Current();
    if (running_ || !queue)
        return false;
    running_ = true;
    ended_ = false;
    result_ = 0;
    const bool ownerWasEnabled = owner && owner->GetEnabled();
    if (owner)
        owner->SetEnabled(false);
    if (!CreateFromTemplate(owner, templateName)) {
        if (ownerWasEnabled)
            owner->SetEnabled(true);
        running_ = false;
        return false;
    }
    queue->Run(this);
    Destroy();
    if (ownerWasEnabled) {
        owner->SetEnabled(true);
        owner->BringToFront();
    }
    running_ = false;
    return true;
}

void WDialog::EndDialog(int result) {
    if (!running_)
        return;
    result_ = result;
    ended_ = true;
}

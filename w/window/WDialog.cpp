/*
 * Runs a dialog in a nested message loop while its owner is disabled. Both entry points hand
 * RunModal the step that creates the window; EndDialog stores the result and sets the flag that
 * IsLoopEnded reports to the loop.
 */
#include "w/window/WDialog.h"

#include <utility>

template <class Create>
bool WDialog::RunModal(WForm* owner, Create create) {
    WMessageQueue* queue = WMessageQueue::Current();
    if (running_ || !queue)
        return false;
    // Set before the window is made, so that a create handler can already call EndDialog.
    running_ = true;
    ended_ = false;
    result_ = 0;
    const bool ownerWasEnabled = owner && owner->GetEnabled();
    if (owner)
        owner->SetEnabled(false);
    if (!create()) {
        if (ownerWasEnabled)
            owner->SetEnabled(true);
        running_ = false;
        return false;
    }
    WForm* const outer = owner ? std::exchange(owner->popup_, this) : nullptr;
    queue->Run(this);
    if (owner)
        owner->popup_ = outer;
    Destroy();
    // An owner that was already disabled stays so.
    if (ownerWasEnabled) {
        owner->SetEnabled(true);
        owner->BringToFront();
    }
    running_ = false;
    return true;
}

bool WDialog::LoadWindow(WForm* owner, std::string_view templateName) {
    return RunModal(owner, [&] { return CreateFromTemplate(owner, templateName); });
}

bool WDialog::RunTemplate(WForm* owner, WDialogTemplate made) {
    return RunModal(owner, [&] { return CreateFromTemplate(owner, std::move(made)); });
}

void WDialog::EndDialog(int result) {
    if (!running_)
        return;
    result_ = result;
    ended_ = true;
}

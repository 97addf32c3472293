/*
 * Fires the end-of-session event of each form among the current queue's targets, then ends the
 * process without returning to the caller.
 */
#include "w/platform/sdl/WSdlEndSession.h"

#include <unistd.h>

#include <cstdio>

#include "w/app/WMessageQueue.h"
#include "w/window/WForm.h"

void WSdlEndSessionNow() {
    WMessageQueue* queue = WMessageQueue::Current();
    if (!queue)
        _exit(1);
    for (WMessageTarget* target : queue->Targets()) {
        if (auto* form = dynamic_cast<WForm*>(target)) {
            WEventData data;
            form->EndSessionEvent.Fire(form, &data);
        }
    }
    // _exit does not flush stdio, so buffered output is written out first.
    std::fflush(nullptr);
    _exit(0);
}

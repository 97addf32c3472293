#include "w/platform/sdl/WSdlEndSession.h"

#include <unistd.h>

#include <cstdio>

#include "w/app/WMessageQueue.h"

void WSdlEndSessionNow() {
    // Without a queue the loop has ended, its windows have saved as they closed, and
    // only the teardown was left (or the program had not started one yet).
    if (WMessageQueue* queue = WMessageQueue::Current()) {
        for (WMessageTarget* target : queue->Targets())
            target->OnEndSession();
    }
    std::fflush(nullptr);
    _exit(0);
}

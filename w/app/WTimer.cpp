#include "w/app/WTimer.h"

#include "w/app/WMessageQueue.h"

WTimer::~WTimer() {
    Stop();
}

bool WTimer::Start(std::uint32_t intervalMs) {
    WMessageQueue* queue = queue_ ? queue_ : WMessageQueue::Current();
    if (!queue)
        return false;
    queue->StartTimer(this, intervalMs);
    return true;
}

void WTimer::Stop() {
    if (queue_)
        queue_->StopTimer(this);
}

void WTimer::Fire() {
    WEventData data;
    TimerEvent.Fire(this, &data);
}

/*
 * Ties a timer to one queue registration: queue_ and id_ are set and cleared together, whether by
 * Stop or by the queue going away.
 */
#include "w/app/WTimer.h"

#include "w/app/WMessageQueue.h"

WTimer::~WTimer() {
    Stop();
}

bool WTimer::Start(std::uint32_t intervalMs) {
    WMessageQueue* queue = queue_ ? queue_ : WMessageQueue::Current();
    if (!queue)
        return false;
    // Clears queue_, which is why the queue was saved in a local first.
    Stop();
    id_ = queue->RegisterTimer(*this, intervalMs);
    queue_ = queue;
    return true;
}

void WTimer::Stop() {
    if (queue_)
        queue_->UnregisterTimer(id_);
    queue_ = nullptr;
    id_ = 0;
}

void WTimer::OnTimer(WTimerId id) {
    if (id != id_)
        return;
    WEventData data;
    TimerEvent.Fire(this, &data);
}

void WTimer::OnTimerDropped(WTimerId id) {
    if (id != id_)
        return;
    queue_ = nullptr;
    id_ = 0;
}

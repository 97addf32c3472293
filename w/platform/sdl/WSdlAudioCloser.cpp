/*
 * Passes slots from Close through a queue to one thread, which closes them in the order they came.
 * One mutex guards the queue and the flags; one condition variable carries news both ways, so each
 * waiter tests its own condition.
 */
#include "w/platform/sdl/WSdlAudioCloser.h"

// thread_ is declared last, so the mutex, queue and flags exist before Run touches them.
WSdlAudioCloser::WSdlAudioCloser() : thread_(&WSdlAudioCloser::Run, this) {}

WSdlAudioCloser::~WSdlAudioCloser() {
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WSdlAudioCloser::Close(std::unique_ptr<WSdlAudioSlot> slot) {
    if (!slot || slot->id == 0)
        return;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(slot));
    }
    changed_.notify_all();
}

bool WSdlAudioCloser::StopWithin(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    stop_ = true;
    changed_.notify_all();
    const bool ended = changed_.wait_for(lock, limit, [this] { return ended_; });
    lock.unlock();
    if (ended && thread_.joinable())
        thread_.join();
    if (!ended && thread_.joinable())
        thread_.detach();
    return ended;
}

bool WSdlAudioCloser::WaitUntilClosed(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return waiting_.empty() && !closing_; });
}

void WSdlAudioCloser::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        // A stop ends the loop only once the queue is empty: with two slots waiting, both are
        // closed first.
        if (waiting_.empty()) {
            ended_ = true;
            changed_.notify_all();
            return;
        }
        std::unique_ptr<WSdlAudioSlot> slot = std::move(waiting_.front());
        waiting_.pop_front();
        // The slot has left the queue but its device is still open; without this flag
        // WaitUntilClosed would return too early.
        closing_ = true;
        lock.unlock();
        SDL_CloseAudioDevice(slot->id);
        slot.reset();
        lock.lock();
        closing_ = false;
        changed_.notify_all();
    }
}

/*
 * Hands opened devices through a locked queue to one worker thread, which closes them in the order
 * they came. Destruction sets the stop flag, then joins the worker once the queue is empty.
 */
#include "w/platform/sdl/WSdlAudioCloser.h"

WSdlAudioCloser::WSdlAudioCloser() : thread_(&WSdlAudioCloser::Run, this) {}

WSdlAudioCloser::~WSdlAudioCloser() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WSdlAudioCloser::Close(std::unique_ptr<WSdlAudioSlot> slot) {
    // An id of 0 means no device was opened, so the slot is simply freed here.
    if (!slot || slot->id == 0)
        return;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(slot));
    }
    changed_.notify_all();
}

void WSdlAudioCloser::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        // Stopping alone does not end the loop: what still waits is closed first.
        if (waiting_.empty())
            return;
        std::unique_ptr<WSdlAudioSlot> slot = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked during the slow close, so that Close can queue another slot meanwhile.
        lock.unlock();
        SDL_CloseAudioDevice(slot->id);
        slot.reset();
        lock.lock();
    }
}

/*
 * Keeps an output's open state in step with what is asked of it, through one worker thread. Use
 * and CloseWhenIdle only change flags under the mutex and notify; Run compares the wanted state
 * with the open one and calls the output with the mutex released, so callers need not wait for the
 * platform.
 */
#include "w/media/WAudioPower.h"

#include <algorithm>

// thread_ is declared last, so the mutex and the flags exist before Run touches them.
WAudioPower::WAudioPower(WAudioOutput& output, std::uint64_t idleCloseMs)
    : output_(output), idleCloseMs_(idleCloseMs), thread_(&WAudioPower::Run, this) {}

WAudioPower::~WAudioPower() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WAudioPower::Use(std::uint64_t untilMs) {
    {
        std::lock_guard lock(mutex_);
        // The new sound cuts off the one before: only its end counts.
        lastUseMs_ = untilMs;
        want_ = true;
        fresh_ = true;
        ++requests_;
    }
    changed_.notify_all();
}

std::optional<std::uint64_t> WAudioPower::CloseWhenIdle(std::uint64_t nowMs, bool playing) {
    {
        std::lock_guard lock(mutex_);
        if (!want_)
            return std::nullopt;
        const std::uint64_t due = lastUseMs_ + idleCloseMs_;
        if (nowMs < due)
            return due;
        // With no idle time and a sound due to end at 1000, a call at 1000 that still finds it
        // playing returns 1025.
        if (playing)
            return nowMs + kLateMs;
        want_ = false;
    }
    changed_.notify_all();
    return std::nullopt;
}

bool WAudioPower::WantsOpen() const {
    std::lock_guard lock(mutex_);
    return want_;
}

bool WAudioPower::Settled() const {
    std::lock_guard lock(mutex_);
    return !switching_ && want_ == open_ && !(want_ && fresh_);
}

void WAudioPower::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || want_ != open_ || (want_ && fresh_); });
        // Stopping overrides the wish to be open, so an open output gets one Close before the loop
        // returns.
        const bool target = stop_ ? false : want_;
        if (!target && !open_)
            return;
        const std::uint64_t requests = requests_;
        // Cleared before unlocking: a Use that arrives during Open sets it again and gets its own
        // stream.
        fresh_ = false;
        switching_ = true;
        lock.unlock();
        bool opened = false;
        if (target) {
            opened = output_.Open();
        } else {
            output_.Close();
        }
        lock.lock();
        switching_ = false;
        open_ = opened;
        // A failed open waits for the next sound rather than trying again at once.
        if (target && !opened && requests == requests_)
            want_ = false;
    }
}

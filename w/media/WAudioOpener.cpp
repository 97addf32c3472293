/*
 * Runs a sound output on a thread of its own. Use and CloseWhenHeard only record under the mutex
 * what is wanted; the thread acts on it with the lock released, so a slow output holds up neither.
 * Run starts the output and publishes the result, then Follow compares want_ with open_ until told
 * to stop. One condition variable serves both directions: it wakes the thread for requests, and
 * callers waiting for its start or end.
 */
#include "w/media/WAudioOpener.h"

WAudioOpener::WAudioOpener(WAudioOutput& output)
    : output_(output), made_(std::chrono::steady_clock::now()), thread_(&WAudioOpener::Run, this) {}

WAudioOpener::~WAudioOpener() {
    // StopWithin may have joined or detached the thread already; joining again would throw.
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool WAudioOpener::StopWithin(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    stop_ = true;
    changed_.notify_all();
    const bool ended = changed_.wait_for(lock, limit, [this] { return ended_; });
    lock.unlock();
    // Once let go, the thread touches nothing here after it has said it ended.
    if (ended && thread_.joinable())
        thread_.join();
    if (!ended && thread_.joinable())
        thread_.detach();
    return ended;
}

bool WAudioOpener::WaitStarted(std::stop_token quit) const {
    std::unique_lock lock(mutex_);
    // The deadline counts from construction, not from this call: asked 1000 ms after it, a caller
    // waits at most 500 ms more.
    changed_.wait_until(lock, quit, made_ + kStartLimit,
                        [this] { return start_ != Start::Pending; });
    return start_ == Start::Started;
}

void WAudioOpener::Use(std::uint64_t untilMs) {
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

std::optional<std::uint64_t> WAudioOpener::CloseWhenHeard(std::uint64_t nowMs, bool playing) {
    {
        std::lock_guard lock(mutex_);
        if (!want_)
            return std::nullopt;
        // After Use(5000), asking at 4000 returns 5000; asking at 5000 returns 5025 while the
        // sound still plays, otherwise it clears want_ and wakes the thread to close.
        if (nowMs < lastUseMs_)
            return lastUseMs_;
        if (playing)
            return nowMs + kLateMs;
        want_ = false;
    }
    changed_.notify_all();
    return std::nullopt;
}

bool WAudioOpener::WantsOpen() const {
    std::lock_guard lock(mutex_);
    return want_;
}

bool WAudioOpener::Settled() const {
    std::lock_guard lock(mutex_);
    return start_ != Start::Pending && !switching_ && want_ == open_ && !(want_ && fresh_);
}

void WAudioOpener::Run() {
    const bool started = output_.Begin();
    std::unique_lock lock(mutex_);
    start_ = started ? Start::Started : Start::Failed;
    changed_.notify_all();
    if (started)
        Follow(lock);
    ended_ = true;
    changed_.notify_all();
}

// Opens and closes the output as asked, until the opener stops.
void WAudioOpener::Follow(std::unique_lock<std::mutex>& lock) {
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || want_ != open_ || (want_ && fresh_); });
        const bool target = stop_ ? false : want_;
        if (!target && !open_)
            return;
        const std::uint64_t requests = requests_;
        // Cleared before the lock is released, so that a Use during Open sets it again and brings
        // another turn of the loop.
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
        changed_.notify_all();
        // A failed open waits for the next sound rather than trying again at once.
        if (target && !opened && requests == requests_)
            want_ = false;
    }
}

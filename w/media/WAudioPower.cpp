#include "w/media/WAudioPower.h"

#include <algorithm>

WAudioPower::WAudioPower(WAudioOutput& output, std::uint64_t idleCloseMs, bool open,
                         std::uint64_t nowMs)
    : output_(output),
      idleCloseMs_(idleCloseMs),
      want_(open),
      open_(open),
      lastUseMs_(nowMs),
      thread_(&WAudioPower::Run, this) {}

WAudioPower::~WAudioPower() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WAudioPower::Use(std::uint64_t nowMs) {
    {
        std::lock_guard lock(mutex_);
        lastUseMs_ = nowMs;
        want_ = true;
        ++requests_;
    }
    changed_.notify_all();
}

void WAudioPower::Hold(bool on, std::uint64_t nowMs) {
    {
        std::lock_guard lock(mutex_);
        holds_ += on ? 1 : -1;
        lastUseMs_ = nowMs;
        if (on) {
            want_ = true;
            ++requests_;
        }
    }
    changed_.notify_all();
}

std::optional<std::uint64_t> WAudioPower::CloseWhenIdle(std::uint64_t nowMs, bool playing) {
    {
        std::lock_guard lock(mutex_);
        if (!want_ || holds_ > 0)
            return std::nullopt;
        if (playing || nowMs < lastUseMs_) {
            lastUseMs_ = std::max(lastUseMs_, nowMs);
            return idleCloseMs_;
        }
        if (nowMs - lastUseMs_ < idleCloseMs_)
            return lastUseMs_ + idleCloseMs_ - nowMs;
        want_ = false;
    }
    changed_.notify_all();
    return std::nullopt;
}

bool WAudioPower::WantsOpen() const {
    std::lock_guard lock(mutex_);
    return want_;
}

void WAudioPower::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || want_ != open_; });
        const bool target = stop_ ? false : want_;
        if (target == open_)
            return;
        const std::uint64_t requests = requests_;
        lock.unlock();
        bool opened = false;
        if (target) {
            opened = output_.Open();
        } else {
            output_.Close();
        }
        lock.lock();
        open_ = opened;
        // A failed open waits for the next sound rather than trying again at once.
        if (target && !opened && requests == requests_)
            want_ = false;
    }
}

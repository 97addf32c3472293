/*
 * Runs a timer thread beside a test body: the constructor starts it, and the destructor sets
 * finished_ and wakes it, so leaving the scope in time ends the wait.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

// Fails the test and ends it if the body has not returned in time.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  ADD_FAILURE() << "watchdog: still waiting after " << limit.count() << " s";
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            // Released before the join, as the waiting thread needs the mutex to leave wait_for.
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Last, so that the mutex, condition and flag exist before the thread uses them.
    std::thread thread_;
};

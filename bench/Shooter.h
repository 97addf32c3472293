#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "bench/BenchField.h"
#include "bench/FirstHeard.h"
#include "w/app/WTimer.h"

// Clicks the figure after each pause; the figure's handler plays the shot synchronously,
// as the field does, and notes when the shot was first heard and when it returned.
class Shooter {
  public:
    struct Shot {
        std::chrono::steady_clock::time_point clicked;
        std::chrono::steady_clock::time_point returned;
        // Click to the first sound heard; negative when none was.
        double firstMs = 0;
    };

    // `afterShot` runs in the handler, once the shot has returned.
    Shooter(BenchField& field, FirstHeard& heard, std::vector<std::uint32_t> pauses,
            std::function<void(const Shot&)> afterShot = {});
    ~Shooter();
    Shooter(const Shooter&) = delete;
    Shooter& operator=(const Shooter&) = delete;

    // Runs the loop until the last shot.
    void Run();
    const std::vector<Shot>& Shots() const { return shots_; }

  private:
    bool Click(WObject*, WEventData*);
    bool Fire(WObject*, WMouseEventData*);

    BenchField& field_;
    FirstHeard& heard_;
    std::vector<std::uint32_t> pauses_;
    std::function<void(const Shot&)> afterShot_;
    std::vector<Shot> shots_;
    WTimer timer_;
    std::chrono::steady_clock::time_point clicked_;
};

#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/BenchField.h"
#include "bench/FirstHeard.h"
#include "w/app/WTimer.h"

// Clicks the figure after each pause, as a player does; the figure's handler plays the
// shot synchronously, as the field does. For each shot: the milliseconds from the click
// to its first sound heard (negative when none was) and those the call held the UI
// thread.
struct Shooter {
    BenchField& field;
    FirstHeard& heard;
    std::vector<std::uint32_t> pauses;
    std::vector<double> latencies;
    std::vector<double> blocked;

    Shooter(BenchField& f, FirstHeard& h, std::vector<std::uint32_t> p);
    ~Shooter();
    Shooter(const Shooter&) = delete;
    Shooter& operator=(const Shooter&) = delete;

    // Until the last pause's shot.
    void Run();

  private:
    bool Click(WObject*, WEventData*);
    bool Shot(WObject*, WMouseEventData*);

    WTimer timer_;
    std::size_t next_ = 0;
    std::chrono::steady_clock::time_point clicked_;
};

#pragma once

#include <cstdint>

// The number the queue hands out for a registered timer; 0 is none.
using WTimerId = std::uint32_t;

// What a timer of the queue ticks for. The queue calls it with the id it handed out.
class WTimerTarget {
  public:
    virtual ~WTimerTarget() = default;
    virtual void OnTimer(WTimerId id) = 0;
    // The queue goes away with the timer still registered: the id means nothing now.
    virtual void OnTimerDropped(WTimerId id) = 0;
};

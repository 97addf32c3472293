#pragma once

#include <cstdint>

#include "w/app/WTimerTarget.h"
#include "w/core/WEvent.h"

class WMessageQueue;

// A periodic timer of the program's thread. Its ticks arrive as TimerEvent through
// whichever loop is running. Starting a running timer replaces its interval; deleting
// a timer stops it. The queue knows it only by the id it handed out.
class WTimer : public WObject, private WTimerTarget {
  public:
    WTimer() = default;
    ~WTimer() override;

    // False when no program is running on this thread.
    bool Start(std::uint32_t intervalMs);
    void Stop();
    bool IsRunning() const { return queue_ != nullptr; }

    WEvent<WEventData> TimerEvent;

  private:
    void OnTimer(WTimerId id) override;
    void OnTimerDropped(WTimerId id) override;

    WMessageQueue* queue_ = nullptr;
    WTimerId id_ = 0;
};

#pragma once

#include <cstdint>

#include "w/core/WEvent.h"

class WMessageQueue;

// A periodic timer of the program's thread. Its ticks arrive as TimerEvent through
// whichever loop is running. Starting a running timer replaces its interval; deleting
// a timer stops it.
class WTimer : public WObject {
  public:
    WTimer() = default;
    ~WTimer() override;

    // False when no program is running on this thread.
    bool Start(std::uint32_t intervalMs);
    void Stop();
    bool IsRunning() const { return queue_ != nullptr; }

    WEvent<WEventData> TimerEvent;

  private:
    friend class WMessageQueue;
    void Fire();
    WMessageQueue* queue_ = nullptr;
};

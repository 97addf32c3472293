#pragma once

// The root of every library object. Windows, timers, the application and the
// high-score table derive from it; an event handler receives its source as a WObject.
class WObject {
  public:
    WObject() = default;
    WObject(const WObject&) = delete;
    WObject& operator=(const WObject&) = delete;
    virtual ~WObject() = default;
};

// The data handed to an event handler. Each event names the derived record it carries.
class WEventData {
  public:
    virtual ~WEventData() = default;
};

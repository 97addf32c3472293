#pragma once

#include <cstdint>

// The one clock of a running program. The loop, the timers, the blocking wait, the
// synchronous sounds and the UTC time all read it, so a test that runs on a virtual
// clock sees a whole game in the same order as a player would, only faster.
class WClock {
  public:
    virtual ~WClock() = default;
    // Milliseconds since an arbitrary start; never goes backwards.
    virtual std::uint64_t NowMs() const = 0;
    // The same in microseconds, for waiting until a millisecond begins rather than up to
    // one millisecond after it.
    virtual std::uint64_t NowUs() const { return NowMs() * 1000; }
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UtcMs() const = 0;
};

// The clock tests advance by hand.
class WVirtualClock final : public WClock {
  public:
    explicit WVirtualClock(std::int64_t utcAtStartMs = 0) : utcAtStart_(utcAtStartMs) {}
    std::uint64_t NowMs() const override { return now_; }
    std::int64_t UtcMs() const override { return utcAtStart_ + static_cast<std::int64_t>(now_); }
    void AdvanceTo(std::uint64_t ms) {
        if (ms > now_)
            now_ = ms;
    }

  private:
    std::int64_t utcAtStart_;
    std::uint64_t now_ = 0;
};

// The wall clock.
class WRealClock final : public WClock {
  public:
    WRealClock();
    std::uint64_t NowMs() const override;
    std::uint64_t NowUs() const override;
    std::int64_t UtcMs() const override;

  private:
    std::int64_t startNs_;
};

#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

// A sound output as the platform opens and closes it.
class WAudioOutput {
  public:
    virtual ~WAudioOutput() = default;
    // True when the output is open and playing what it is given.
    virtual bool Open() = 0;
    virtual void Close() = 0;
};

// When a sound output is open, and the thread that opens and closes it. An idle output
// keeps a thread of the platform waking, so it closes after a while of silence; it stays
// open while something holds it ready (a window where a sound must start at once), and
// opens again for the next sound. Opening can take a while and closing joins the
// platform's thread (tens of milliseconds, seconds on a busy sound server), so both
// happen on a thread of their own: no call here waits for either.
class WAudioPower {
  public:
    // `open`: the output is open already (the first open tells the platform's format).
    WAudioPower(WAudioOutput& output, std::uint64_t idleCloseMs, bool open, std::uint64_t nowMs);
    // Closes the output if it is open, and waits for that: the program is ending.
    ~WAudioPower();
    WAudioPower(const WAudioPower&) = delete;
    WAudioPower& operator=(const WAudioPower&) = delete;

    // A sound is about to play: the output opens if it is closed.
    void Use(std::uint64_t nowMs);
    // Holds are counted; the silence that closes the output starts at the last release.
    void Hold(bool on, std::uint64_t nowMs);
    // Closes the output once it has been silent for the idle time with no hold. Returns
    // the milliseconds after which to ask again; none while nothing could close.
    std::optional<std::uint64_t> CloseWhenIdle(std::uint64_t nowMs, bool playing);
    // Whether the output should be open now; it follows as soon as its thread can.
    bool WantsOpen() const;

  private:
    void Run();

    WAudioOutput& output_;
    const std::uint64_t idleCloseMs_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool want_;
    bool open_;
    bool stop_ = false;
    int holds_ = 0;
    // Counts the requests to open, so that one made during a failed open is not lost.
    std::uint64_t requests_ = 0;
    std::uint64_t lastUseMs_;
    std::thread thread_;
};

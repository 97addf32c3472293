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
    // A fresh stream for the sound just started, which replaces one open already: the
    // sound then starts at once rather than behind what the open stream has queued.
    // True when the output is open and playing what it is given; false leaves it closed.
    virtual bool Open() = 0;
    virtual void Close() = 0;
};

// When a sound output is open, and the thread that opens and closes it. An open output
// keeps the platform's thread and the desktop's sound server waking, so it opens for a
// sound and closes after a short silence; each sound gets a fresh stream, so that the
// streams can take big buffers, which wake seldom, and a sound still starts within
// milliseconds rather than behind a buffer of what played before. Opening can
// take a while and closing joins the platform's thread (tens of milliseconds, seconds on
// a busy sound server), so both happen on a thread of their own: no call here waits for
// either. Times are milliseconds of the program's clock.
class WAudioPower {
  public:
    WAudioPower(WAudioOutput& output, std::uint64_t idleCloseMs);
    // Closes the output if it is open, and waits for that: the program is ending.
    ~WAudioPower();
    WAudioPower(const WAudioPower&) = delete;
    WAudioPower& operator=(const WAudioPower&) = delete;

    // A sound is about to play until `untilMs`: the output opens a fresh stream for it.
    void Use(std::uint64_t untilMs);
    // Closes the output once it has been silent for the idle time. Returns the time at
    // which to ask again; none while nothing could close.
    std::optional<std::uint64_t> CloseWhenIdle(std::uint64_t nowMs, bool playing);
    // Whether the output should be open now; it follows as soon as its thread can.
    bool WantsOpen() const;
    // Whether the thread has done all it was asked to, and rests.
    bool Settled() const;

    // A sound heard later than planned (a slow open, the device's last buffer): how soon
    // to ask again.
    static constexpr std::uint64_t kLateMs = 25;

  private:
    void Run();

    WAudioOutput& output_;
    const std::uint64_t idleCloseMs_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool want_ = false;
    bool open_ = false;
    bool stop_ = false;
    // A sound came since the stream open now was opened.
    bool fresh_ = false;
    bool switching_ = false;
    // Counts the requests to open, so that one made during a failed open is not lost.
    std::uint64_t requests_ = 0;
    std::uint64_t lastUseMs_ = 0;
    std::thread thread_;
};

#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "bench/FirstHeard.h"

// A private PulseAudio server with a null sink, as a desktop runs it, in a directory of
// its own; the program's sound goes to it. Started before SDL's audio starts.
class PulseServer {
  public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool Running() const { return pid_ > 0 && ready_; }
    // The CPU time of all the server's threads, in seconds, and how often they went to
    // sleep (each sleep is one wake-up).
    struct Usage {
        double cpuSeconds = 0;
        std::uint64_t wakeUps = 0;
    };
    Usage Now() const;
    const std::string& MonitorSource() const { return monitor_; }

  private:
    std::string dir_;
    std::string monitor_ = "bench.monitor";
    pid_t pid_ = -1;
    bool ready_ = false;
};

// The server's monitor source, recorded by parec, and the moment the first sample that
// is not silence arrives there after Arm().
class MonitorRecorder {
  public:
    explicit MonitorRecorder(const PulseServer& server);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool Running() const { return pid_ > 0; }
    // Waits until parec has delivered a while of the monitor, at most 5 s.
    void WaitUntilRecording();
    void Arm() { first_.Arm(); }
    FirstHeard& Heard() { return first_; }
    // Milliseconds from `from` to the first sound since Arm(); waits for it, at most 2 s
    // (then negative).
    double MsSince(std::chrono::steady_clock::time_point from) const {
        return first_.MsSince(from);
    }

  private:
    void Read();

    pid_t pid_ = -1;
    int fd_ = -1;
    FirstHeard first_;
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> bytesRead_{0};
    std::thread reader_;
};

#pragma once

#include <csignal>
#include <stop_token>
#include <thread>

// SIGTERM, SIGINT and SIGHUP end the program within moments, whatever it is doing. Until
// Arm() the program has nothing to save, and a signal ends the process at once, even
// while it hangs in opening the display. From Arm() on a signal sets Token() at once,
// which ends every blocking wait, and wakes the loop with SDL's quit event, so that the
// windows close the orderly way and the table is saved. A signal ignored when the
// program started (nohup, a background job) stays ignored.
//
// A signal handler can only reach what is static: one object may exist at a time.
class WSdlQuitSignals {
  public:
    WSdlQuitSignals();
    ~WSdlQuitSignals();
    WSdlQuitSignals(const WSdlQuitSignals&) = delete;
    WSdlQuitSignals& operator=(const WSdlQuitSignals&) = delete;

    // SDL's events run: a signal becomes a quit request from now on.
    void Arm();
    // Requested once a signal has come.
    std::stop_token Token() const { return source_.get_token(); }
    // The display's connection: its loss (the X server ended) is a quit request too, so
    // that a synchronous sound ends and the program meets the loss at once.
    static void WatchDisplay(int fd);

  private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

    void Watch();

    std::stop_source source_;
    int wake_[2] = {-1, -1};
    struct sigaction previous_[3] = {};
    bool installed_[3] = {};
    std::thread watcher_;
};

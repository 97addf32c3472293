#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <stop_token>
#include <thread>

// SIGTERM, SIGINT and SIGHUP end the program within a second, whatever it is doing and
// whatever the display does. Until Arm() the program has nothing to save, and a signal
// ends the process at once, even while it hangs in opening the display. From Arm() on a
// signal sets Token() at once, which ends every blocking wait, and makes QuitFd()
// readable, which wakes the event wait, so that the windows close the orderly way and
// the table is saved. A display that does not answer (a stopped X server or compositor)
// cannot hold that end: once the windows have had Bounds::letGoOfDisplay to close, the
// display's connection is cut, so that the call waiting on it fails and the lost
// display's end saves the table; after Bounds::endAnyway the process ends with 0
// whatever still holds it, once the table is saved (Saved()), and at
// Bounds::endUnsaved even if the save has not come: a loaded machine may be that slow. A signal
// ignored when the program started (nohup, a background job) stays ignored.
//
// A signal handler can only reach what is static, the armed flag and the pipe's end: one
// object may exist at a time. What the program tells the watcher is the object's own.
class WSdlQuitSignals {
  public:
    // From the signal on. A normal end closes every window within milliseconds, even on a
    // loaded machine; the program promises its end within a second.
    struct Bounds {
        std::chrono::milliseconds letGoOfDisplay{400};
        std::chrono::milliseconds endAnyway{900};
        std::chrono::milliseconds endUnsaved{3000};
    };

    WSdlQuitSignals();
    explicit WSdlQuitSignals(Bounds bounds);
    ~WSdlQuitSignals();
    WSdlQuitSignals(const WSdlQuitSignals&) = delete;
    WSdlQuitSignals& operator=(const WSdlQuitSignals&) = delete;

    // SDL's events run: a signal becomes a quit request from now on.
    void Arm();
    // Requested once a signal has come.
    std::stop_token Token() const { return source_.get_token(); }
    // Readable from the quit request on, until read; -1 without one.
    int QuitFd() const { return quit_[0]; }
    // The display's connection, -1 once the program has closed it. With `lossEnds` its
    // loss (the X server ended) is a quit request too, so that a synchronous sound ends
    // and the program meets the loss at once.
    void WatchDisplay(int fd, bool lossEnds = true);
    // The program has saved what it keeps for its end.
    void Saved();
    // The connection given to WatchDisplay, or -1.
    int DisplayFd() const;

  private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

    void Watch();
    void RequestQuit();
    void LetGoOfDisplay();
    int DisplayFdToWatch() const;

    Bounds bounds_;
    std::stop_source source_;
    int wake_[2] = {-1, -1};
    int quit_[2] = {-1, -1};
    struct sigaction previous_[3] = {};
    bool installed_[3] = {};
    std::atomic<bool> saved_{false};
    // The watcher may cut the connection while the program closes it.
    mutable std::mutex displayMutex_;
    int displayFd_ = -1;
    bool displayLossEnds_ = false;
    std::thread watcher_;
};

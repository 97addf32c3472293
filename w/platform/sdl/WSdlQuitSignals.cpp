#include "w/platform/sdl/WSdlQuitSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>

namespace {
// What the handler may touch: a lock-free flag and a pipe's end.
std::atomic<bool> armed{false};
std::atomic<int> wakeFd{-1};

// What a byte on the pipe says.
constexpr char kEnd = 0;
constexpr char kSignal = 1;
constexpr char kDisplayFd = 2;
constexpr char kSaved = 3;

// Only calls that are safe in a signal handler: _exit and write.
void OnSignal(int) {
    if (!armed.load()) {
        // Still opening the display: no window, nothing to save. The exit code is the one a
        // signal gives once the program runs.
        _exit(0);
    }
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = write(wakeFd.load(), &kSignal, 1);
    errno = saved;
}
}  // namespace

WSdlQuitSignals::WSdlQuitSignals() : WSdlQuitSignals(Bounds{}) {}

WSdlQuitSignals::WSdlQuitSignals(Bounds bounds) : bounds_(bounds) {
    // SDL's own handlers would queue the quit behind every waiting click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (pipe2(wake_, O_CLOEXEC) != 0 || pipe2(quit_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    wakeFd.store(wake_[1]);
    for (int i = 0; i < 3; ++i) {
        struct sigaction current {};
        if (sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = &OnSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        installed_[i] = sigaction(kSignals[i], &action, &previous_[i]) == 0;
    }
}

WSdlQuitSignals::~WSdlQuitSignals() {
    for (int i = 0; i < 3; ++i) {
        if (installed_[i])
            sigaction(kSignals[i], &previous_[i], nullptr);
    }
    armed.store(false);
    if (watcher_.joinable()) {
        while (write(wake_[1], &kEnd, 1) < 0 && errno == EINTR) {
        }
        watcher_.join();
    }
    wakeFd.store(-1);
    for (int fd : {wake_[0], wake_[1], quit_[0], quit_[1]}) {
        if (fd >= 0)
            close(fd);
    }
}

void WSdlQuitSignals::Arm() {
    // Not before: in a process with a second thread every getc takes a lock, and
    // opening the display reads the input method's compose table a character at a
    // time, 11 ms slower so.
    if (wake_[1] >= 0 && !watcher_.joinable())
        watcher_ = std::thread([this] { Watch(); });
    armed.store(true);
}

void WSdlQuitSignals::WatchDisplay(int fd, bool lossEnds) {
    {
        const std::lock_guard lock(displayMutex_);
        displayFd_ = fd;
        displayLossEnds_ = lossEnds;
    }
    if (wakeFd.load() >= 0) [[maybe_unused]]
        const ssize_t written = write(wakeFd.load(), &kDisplayFd, 1);
}

void WSdlQuitSignals::Saved() {
    saved_.store(true);
    // The watcher's next deadline moves closer.
    if (wakeFd.load() >= 0) [[maybe_unused]]
        const ssize_t written = write(wakeFd.load(), &kSaved, 1);
}

int WSdlQuitSignals::DisplayFd() const {
    const std::lock_guard lock(displayMutex_);
    return displayFd_;
}

void WSdlQuitSignals::RequestQuit() {
    if (source_.request_stop()) [[maybe_unused]]
        const ssize_t written = write(quit_[1], &kSignal, 1);
}

// Only what the server would send is refused: the call that waits for it fails at once,
// as on a lost connection, while what the program still writes goes nowhere harmlessly
// instead of raising SIGPIPE.
void WSdlQuitSignals::LetGoOfDisplay() {
    const std::lock_guard lock(displayMutex_);
    if (displayFd_ >= 0)
        shutdown(displayFd_, SHUT_RD);
}

int WSdlQuitSignals::DisplayFdToWatch() const {
    const std::lock_guard lock(displayMutex_);
    return displayLossEnds_ ? displayFd_ : -1;
}

namespace {
int MsUntil(std::chrono::steady_clock::time_point when) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(when - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}
}  // namespace

void WSdlQuitSignals::Watch() {
    using Clock = std::chrono::steady_clock;
    bool displayLost = false;
    bool displayClosed = false;
    bool letGo = false;
    std::optional<Clock::time_point> signalled;
    for (;;) {
        std::optional<Clock::time_point> due;
        if (signalled && !letGo)
            due = *signalled + bounds_.letGoOfDisplay;
        else if (signalled)
            due = *signalled + (saved_.load() ? bounds_.endAnyway : bounds_.endUnsaved);
        if (due && Clock::now() >= *due) {
            if (letGo)
                _exit(0);
            letGo = true;
            LetGoOfDisplay();
            continue;
        }
        // Only the end of the display's connection: its traffic is Xlib's to read.
        const int display = displayLost || displayClosed ? -1 : DisplayFdToWatch();
        pollfd watched[2] = {{wake_[0], POLLIN, 0}, {display, POLLRDHUP, 0}};
        if (poll(watched, display >= 0 ? 2 : 1, due ? MsUntil(*due) : -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The program closed the connection itself, at its end.
        if (display >= 0 && (watched[1].revents & POLLNVAL)) {
            displayClosed = true;
        } else if (display >= 0 && (watched[1].revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            // The loop meets the loss by itself once the sound that holds it has been cut.
            displayLost = true;
            RequestQuit();
        }
        if ((watched[0].revents & POLLIN) == 0)
            continue;
        char byte = kEnd;
        if (read(wake_[0], &byte, 1) <= 0 || byte == kEnd)
            return;
        if (byte != kSignal)
            continue;
        if (!signalled)
            signalled = Clock::now();
        RequestQuit();
    }
}

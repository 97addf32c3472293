#include "w/platform/sdl/WSdlQuitSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {
// What the handler may touch: a lock-free flag and a pipe's end.
std::atomic<bool> armed{false};
std::atomic<int> wakeFd{-1};
std::atomic<int> displayFd{-1};

// What a byte on the pipe says.
constexpr char kEnd = 0;
constexpr char kSignal = 1;
constexpr char kDisplayFd = 2;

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

WSdlQuitSignals::WSdlQuitSignals() {
    // SDL's own handlers would queue the quit behind every waiting click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (pipe2(wake_, O_CLOEXEC) != 0)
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
    for (int fd : wake_) {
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

void WSdlQuitSignals::WatchDisplay(int fd) {
    displayFd.store(fd);
    if (wakeFd.load() >= 0) [[maybe_unused]]
        const ssize_t written = write(wakeFd.load(), &kDisplayFd, 1);
}

void WSdlQuitSignals::Watch() {
    bool displayLost = false;
    bool displayClosed = false;
    for (;;) {
        // Only the end of the display's connection: its traffic is Xlib's to read.
        const int display = displayLost || displayClosed ? -1 : displayFd.load();
        pollfd watched[2] = {{wake_[0], POLLIN, 0}, {display, POLLRDHUP, 0}};
        if (poll(watched, display >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The program closed the connection itself, at its end.
        if (display >= 0 && (watched[1].revents & POLLNVAL)) {
            displayClosed = true;
        } else if (display >= 0 && (watched[1].revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            // SDL would wake the loop through the lost display itself: the loop meets
            // the loss by itself once the sound that holds it has been cut.
            displayLost = true;
            source_.request_stop();
        }
        if ((watched[0].revents & POLLIN) == 0)
            continue;
        char byte = kEnd;
        if (read(wake_[0], &byte, 1) <= 0 || byte == kEnd)
            return;
        if (byte != kSignal)
            continue;
        source_.request_stop();
        if (displayLost)
            continue;
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}

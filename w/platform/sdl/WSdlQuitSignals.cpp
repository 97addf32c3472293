#include "w/platform/sdl/WSdlQuitSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {
// What the handler may touch: a lock-free flag and a pipe's end.
std::atomic<bool> armed{false};
std::atomic<int> wakeFd{-1};

// Only calls that are safe in a signal handler: _exit and write.
void OnSignal(int) {
    if (!armed.load()) {
        // Still opening the display: no window, nothing to save. The exit code is the one a
        // signal gives once the program runs.
        _exit(0);
    }
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd.load(), &byte, 1);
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
        // A zero byte ends the watch.
        const char stop = 0;
        while (write(wake_[1], &stop, 1) < 0 && errno == EINTR) {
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

void WSdlQuitSignals::Watch() {
    for (;;) {
        char byte = 0;
        const ssize_t got = read(wake_[0], &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || byte == 0)
            return;
        source_.request_stop();
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}

#include "w/platform/sdl/WSdlEvents.h"

#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "w/app/WMessageQueue.h"
#include "w/media/WAudio.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/platform/sdl/WSdlInput.h"
#include "w/platform/sdl/WSdlQuitSignals.h"

namespace {
// Often enough for SDL's key repeat, which starts after hundreds of milliseconds.
constexpr std::uint64_t kKeyRepeatCheckMs = 10;
// Input read this long after it arrived is still read at once, for a player.
constexpr std::uint64_t kPumpAgainUs = 1000;

bool AnyKeyHeld() {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    return std::any_of(keys, keys + count, [](Uint8 down) { return down != 0; });
}

// The display sees a window event before it is translated; an event with no translation posts
// nothing.
void Enqueue(const SDL_Event& event, WSdlDisplay* display, WMessageQueue& queue) {
    if (display && event.type == SDL_WINDOWEVENT)
        display->OnWindowEvent(event.window);
    if (auto message = WTranslateSdlEvent(event, display))
        queue.Post(*message);
}
}  // namespace

WSdlEvents::WSdlEvents(WClock& clock, WSdlDisplay* display, WAudio* audio, WSdlQuitSignals* signals)
    : clock_(clock),
      display_(display),
      audio_(audio),
      signals_(signals),
      quit_(signals ? signals->Token() : std::stop_token{}),
      quitFd_(signals ? signals->QuitFd() : -1) {}

bool WSdlEvents::Poll(WMessageQueue& queue) {
    pollPumped_ = !pumpedUs_ || clock_.NowUs() - *pumpedUs_ >= kPumpAgainUs;
    if (pollPumped_)
        Pump();
    const bool any = Take(queue);
    AfterTaking();
    return any;
}

void WSdlEvents::Pump() {
    SDL_PumpEvents();
    pumpedUs_ = clock_.NowUs();
}

bool WSdlEvents::Take(WMessageQueue& queue) {
    bool any = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        Enqueue(event, display_, queue);
        any = true;
    }
    return any;
}

void WSdlEvents::AfterTaking() {
    if (display_) {
        display_->EndIfLost();
        display_->FollowPointer();
    }
}

void WSdlEvents::Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) {
    // Waking once to close an idle sound device costs less than its threads running on.
    if (const auto idle = audio_ ? audio_->CloseWhenIdle() : std::nullopt)
        deadlineMs = deadlineMs ? std::min(*deadlineMs, *idle) : *idle;
    std::optional<std::uint64_t> timeout;
    if (deadlineMs) {
        const std::uint64_t nowUs = clock_.NowUs();
        const std::uint64_t dueUs = *deadlineMs * 1000;
        if (dueUs <= nowUs)
            return;
        // SDL waits whole milliseconds: wake before the deadline, then sleep the rest
        // exactly, rather than waking up to a millisecond late.
        if (dueUs - nowUs < 1000) {
            if (!Poll(queue))
                std::this_thread::sleep_for(std::chrono::microseconds(dueUs - nowUs));
            return;
        }
        timeout = (dueUs - nowUs) / 1000;
    }
    if (const auto again = display_ ? display_->AskBack() : std::nullopt) {
        timeout = timeout ? std::min(*timeout, *again) : *again;
        // Asking spoke to the display since the last pump, and may have read its answers.
        pollPumped_ = false;
    }
    if (!WaitOnConnection(timeout)) {
        SDL_Event event;
        const int got = timeout ? SDL_WaitEventTimeout(&event, static_cast<int>(*timeout))
                                : SDL_WaitEvent(&event);
        // SDL pumped as it woke.
        pumpedUs_ = clock_.NowUs();
        if (got)
            Enqueue(event, display_, queue);
    }
    Take(queue);
    AfterTaking();
}

bool WSdlEvents::WaitOnConnection(std::optional<std::uint64_t> timeoutMs) {
    const int connection = display_ && signals_ ? signals_->DisplayFd() : -1;
    if (connection < 0 || quitFd_ < 0)
        return false;
    // What Xlib or libwayland read from the connection while the loop drew, say, would
    // not wake the poll: it was read already. Right after a Poll's pump nothing ran.
    if (!pollPumped_)
        Pump();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return true;
    // Wayland repeats a held key from SDL's pump, not from the compositor.
    const bool repeats = WSdlDisplay::IsWayland() && AnyKeyHeld();
    if (repeats)
        timeoutMs =
            std::min<std::uint64_t>(timeoutMs.value_or(kKeyRepeatCheckMs), kKeyRepeatCheckMs);
    pollfd watched[2] = {{connection, POLLIN, 0}, {quitFd_, POLLIN, 0}};
    const int timeout =
        timeoutMs ? static_cast<int>(std::min<std::uint64_t>(*timeoutMs, INT32_MAX)) : -1;
    const int ready = poll(watched, 2, timeout);
    if (ready > 0 && (watched[1].revents & POLLIN)) {
        // Once: from here the loop closes the windows for the quit, and waits as usual.
        char byte;
        while (read(quitFd_, &byte, 1) > 0) {
        }
    }
    // A connection that stayed silent has nothing for a pump to read.
    if (ready != 0 || repeats)
        Pump();
    else
        pumpedUs_ = clock_.NowUs();
    return true;
}

void WSdlEvents::QuitSaved() {
    if (signals_)
        signals_->Saved();
}

void WSdlEvents::Sleep(std::uint64_t ms) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    const std::uint64_t end = clock_.NowMs() + ms;
    // The predicate stays false, so a wait ends by timeout or by a quit request. The loop then
    // reads the clock again and waits for whatever is left.
    for (std::uint64_t now = clock_.NowMs(); now < end && !quit_.stop_requested();
         now = clock_.NowMs())
        woken.wait_for(lock, quit_, std::chrono::milliseconds(end - now), [] { return false; });
}

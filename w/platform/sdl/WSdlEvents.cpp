/*
 * Feeds SDL's events into the program's message queue and does its waiting. Poll empties SDL's
 * queue without blocking, Wait blocks for one event or until a time is up, and both pass events
 * through Enqueue and then check for a lost display. Sleep takes no events at all.
 */
#include "w/platform/sdl/WSdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "w/app/WMessageQueue.h"
#include "w/media/WAudio.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/platform/sdl/WSdlInput.h"

namespace {
// The display sees a window event before it is translated; an event with no translation posts
// nothing.
void Enqueue(const SDL_Event& event, WSdlDisplay* display, WMessageQueue& queue) {
    if (display && event.type == SDL_WINDOWEVENT)
        display->OnWindowEvent(event.window);
    if (auto message = WTranslateSdlEvent(event, display))
        queue.Post(*message);
}
}  // namespace

bool WSdlEvents::Poll(WMessageQueue& queue) {
    bool any = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Enqueue(event, display_, queue);
        any = true;
    }
    if (display_)
        display_->EndIfLost();
    return any;
}

// May return early with nothing posted, so the caller has to check its deadline again. Without a
// deadline, an idle sound device or a window to ask back, it blocks until an event comes.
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
        // Rounded down: with 2700 microseconds left SDL waits 2 ms, and a later call sleeps the
        // last 700.
        timeout = (dueUs - nowUs) / 1000;
    }
    if (const auto again = display_ ? display_->AskBack() : std::nullopt)
        timeout = timeout ? std::min(*timeout, *again) : *again;
    SDL_Event event;
    const int got =
        timeout ? SDL_WaitEventTimeout(&event, static_cast<int>(*timeout)) : SDL_WaitEvent(&event);
    if (got)
        Enqueue(event, display_, queue);
    if (display_)
        display_->EndIfLost();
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

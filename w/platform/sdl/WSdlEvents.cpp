#include "w/platform/sdl/WSdlEvents.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "w/app/WMessageQueue.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/platform/sdl/WSdlInput.h"

namespace {
void Enqueue(const SDL_Event& event, WSdlDisplay* display, WMessageQueue& queue) {
    if (event.type == SDL_QUIT) {
        WMessage message;
        message.kind = WMessageKind::QuitRequest;
        queue.Post(message);
        return;
    }
    if (!display)
        return;
    if (auto message = WTranslateSdlEvent(event, *display))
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
    return any;
}

void WSdlEvents::Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) {
    SDL_Event event;
    int got = 0;
    if (!deadlineMs) {
        got = SDL_WaitEvent(&event);
    } else {
        const std::uint64_t now = clock_.NowMs();
        if (*deadlineMs <= now)
            return;
        got = SDL_WaitEventTimeout(&event, static_cast<int>(*deadlineMs - now));
    }
    if (got)
        Enqueue(event, display_, queue);
}

void WSdlEvents::Sleep(std::uint64_t ms) {
    const std::uint64_t end = clock_.NowMs() + ms;
    for (std::uint64_t now = clock_.NowMs(); now < end; now = clock_.NowMs())
        std::this_thread::sleep_for(std::chrono::milliseconds(end - now));
}

/*
 * Draws a figure in a plain SDL window, plays a test tone and measures the process's CPU and peak
 * memory. BareWindow keeps the figure in the window's own pixel format and the place it was last
 * drawn, which MoveAt updates. BareAudio counts the frames still to sound in left_, set by the
 * play calls and run down by Callback on SDL's audio thread. The two measuring functions start
 * SDL's video themselves and drop their window before they stop it; a BareWindow made elsewhere
 * needs video running first.
 */
#include "bench/bare/BareSdl.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "w/media/WBitmap.h"

BareWindow::BareWindow(const WBitmap& figure, int width, int height) {
    window_ = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(figure.GetPixels()), figure.GetWidth(), figure.GetHeight(), 32,
        figure.GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
    // argb only borrows the bitmap's pixels; the conversion copies them, so figure need not
    // outlive the constructor, and later blits need no format change.
    figure_ = SDL_ConvertSurface(argb, surface->format, 0);
    SDL_FreeSurface(argb);
}

BareWindow::~BareWindow() {
    SDL_FreeSurface(figure_);
    SDL_DestroyWindow(window_);
}

void BareWindow::Raise() {
    SDL_RaiseWindow(window_);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

void BareWindow::FullFrame() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0) | 0xFF000000u;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::fill(row, row + surface->w, black);
    }
    SDL_Rect at = {x_, y_, figure_->w, figure_->h};
    SDL_BlitSurface(figure_, nullptr, surface, &at);
    SDL_UpdateWindowSurface(window_);
}

void BareWindow::MoveAt(std::chrono::steady_clock::time_point due, int x, int y) {
    for (auto now = std::chrono::steady_clock::now(); now < due;
         now = std::chrono::steady_clock::now()) {
        // Rounded up, since 0.4 ms rounded down would be a wait of 0 and the loop would spin until
        // due. An event ends a wait early, hence the loop.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now);
        SDL_Event event;
        SDL_WaitEventTimeout(&event, static_cast<int>(wait.count()));
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    SDL_Rect rects[2] = {{x_, y_, figure_->w, figure_->h}, {x, y, figure_->w, figure_->h}};
    // The old place is cleared before the figure is drawn; the other way round, a short move would
    // wipe out the part where both overlap.
    SDL_FillRect(surface, &rects[0], SDL_MapRGB(surface->format, 0, 0, 0));
    // SDL writes the clipped rectangle back into the one it is given, so the blit gets a copy and
    // rects stays whole for the update.
    SDL_Rect to = rects[1];
    SDL_BlitSurface(figure_, nullptr, surface, &to);
    SDL_UpdateWindowSurfaceRects(window_, rects, 2);
    x_ = x;
    y_ = y;
}

BareAudio::BareAudio(bool open) {
    // Started even without a device, so that OpenMs later times the opening alone.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (open)
        Open();
}

BareAudio::~BareAudio() {
    if (device_)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool BareAudio::Open() {
    SDL_AudioSpec want = {};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    // 93 ms a buffer, as long as the layer's at a sound's own rate.
    want.samples = 4096;
    want.callback = &BareAudio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_)
        SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

void BareAudio::Play() {
    // The lock keeps Callback from counting down at the same moment. 44100 / 5 is 8820 frames, 0.2
    // s of tone.
    SDL_LockAudioDevice(device_);
    left_ = 44100 / 5;
    SDL_UnlockAudioDevice(device_);
}

// The tone is set before the new device runs, so it needs no lock. An earlier device has to be
// closed first, because Open overwrites device_.
void BareAudio::PlayFresh() {
    left_ = 44100 / 5;
    Open();
}

void BareAudio::Close() {
    if (device_)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
}

double BareAudio::CloseMs() {
    const auto t0 = std::chrono::steady_clock::now();
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double BareAudio::OpenMs() {
    const auto t0 = std::chrono::steady_clock::now();
    Open();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BareAudio::Callback(void* self, std::uint8_t* stream, int length) {
    auto* audio = static_cast<BareAudio*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    // A frame is two channels of two bytes. Below, 50 frames up and 50 down make a tone of 44100 /
    // 100 = 441 Hz, and zeros fill the rest of the buffer once left_ runs out.
    const int frames = length / 4;
    for (int i = 0; i < frames; ++i) {
        const std::int16_t value = audio->left_ > 0 ? (i % 100 < 50 ? 8000 : -8000) : 0;
        samples[2 * i] = value;
        samples[2 * i + 1] = value;
        if (audio->left_ > 0)
            --audio->left_;
    }
}

namespace {
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double StatusMb(const char* field) {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file)
        return 0;
    char line[256];
    double kb = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        // Skips the name and its colon: "VmHWM: 20480 kB" gives 20480, and so 20 MB. A field that
        // is not found gives 0.
        if (std::strncmp(line, field, length) == 0)
            kb = std::atof(line + length + 1);
    }
    std::fclose(file);
    return kb / 1024;
}
}  // namespace

double BareIdleCpuPercent(int seconds) {
    // As the layer does: no GL stack behind the window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    double percent = 0;
    {
        BareWindow window{WBitmap::FromPixels(1, 1, {0xFF000000u})};
        window.FullFrame();
        BareAudio audio;
        const double cpu0 = CpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        const auto end = t0 + std::chrono::seconds(seconds);
        for (auto now = t0; now < end; now = std::chrono::steady_clock::now()) {
            SDL_Event event;
            SDL_WaitEventTimeout(&event, 1000);
        }
        // The last wait can run up to a second past end, so the share is taken of the time that
        // really passed: 0.05 s of CPU in 10 s is 0.5 per cent.
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        percent = (CpuSeconds() - cpu0) / wall * 100;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return percent;
}

double BareWindowMemoryMb() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    double mb = 0;
    {
        BareWindow window{WBitmap::FromPixels(1, 1, {0xFF000000u})};
        window.FullFrame();
        // VmHWM is the peak of resident memory since the process began, so whatever ran earlier in
        // it counts too.
        mb = StatusMb("VmHWM");
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return mb;
}

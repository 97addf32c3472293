/*
 * Decodes pictures, plays sounds and draws text by calling libjpeg, SDL and SDL_ttf directly, on
 * bytes found in the program's resources or linked in as fonts. The functions share no state: the
 * caller passes surfaces and fonts in and frees those it gets back. PlaySound and WaitForClick
 * block the caller. SDL, and SDL_ttf for the text, have to be running before these calls.
 */
#include "bench/bare/BareJob.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "w/media/WModule.h"
#include "w/media/WResourceType.h"

extern const unsigned char w_font_regular[];
extern const std::size_t w_font_regular_size;
extern const unsigned char w_font_bold[];
extern const std::size_t w_font_bold_size;

namespace bare {
namespace {
// base has to come first: libjpeg hands back a pointer to it, and JpegFail casts that to the whole
// struct.
struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg expects this handler not to return, and its standard one would end the process. The jump
// lands in DecodeJpeg, which then returns null.
[[noreturn]] void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

SDL_Surface* Decode(jpeg_decompress_struct& info, std::span<const unsigned char> bytes,
                    const SDL_Surface* like) {
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                                          static_cast<int>(info.output_height), 32,
                                                          like->format->format);
    // Without a surface no row is read, and jpeg_finish_decompress then fails through JpegFail, so
    // the result is null all the same.
    while (surface && info.output_scanline < info.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                       static_cast<long>(info.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return surface;
}
}  // namespace

SDL_Surface* DecodeJpeg(std::string_view name, const SDL_Surface* like) {
    const std::span<const unsigned char> bytes =
        WModule::Program().Find(WResourceType::RCData, name);
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegFail;
    jpeg_create_decompress(&info);
    SDL_Surface* surface = nullptr;
    // An error jumps back here with surface still null, as the assignment did not happen; the
    // destroy call below runs on both paths.
    if (setjmp(errors.jump) == 0)
        surface = Decode(info, bytes, like);
    jpeg_destroy_decompress(&info);
    return surface;
}

void PlaySound(std::string_view name) {
    const std::span<const unsigned char> bytes = WModule::Program().Find(WResourceType::Wave, name);
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec,
                        &samples, &length))
        return;
    spec.samples = 4096;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    if (device != 0) {
        SDL_QueueAudio(device, samples, length);
        SDL_PauseAudioDevice(device, 0);
        // Bytes over bytes a second: 22050 bytes at 11025 Hz, mono, 8 bit, last 2000 ms. After
        // that sleep the loop waits until the queue is empty.
        const Uint32 ms = static_cast<Uint32>(
            1000.0 * length / (spec.freq * spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8));
        SDL_Delay(ms);
        while (SDL_GetQueuedAudioSize(device) > 0)
            SDL_Delay(5);
        SDL_CloseAudioDevice(device);
    }
    SDL_FreeWAV(samples);
}

TTF_Font* OpenFont(int pixels, bool bold) {
    const unsigned char* data = bold ? w_font_bold : w_font_regular;
    const std::size_t size = bold ? w_font_bold_size : w_font_regular_size;
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1, pixels);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

void DrawTexts(SDL_Surface* surface, TTF_Font* font, int x, int y,
               const std::vector<const char*>& texts) {
    for (const char* text : texts) {
        if (SDL_Surface* line = TTF_RenderUTF8_Solid(font, text, SDL_Color{0, 0, 0, 255})) {
            SDL_Rect at{x, y, line->w, line->h};
            SDL_BlitSurface(line, nullptr, surface, &at);
            SDL_FreeSurface(line);
        }
        // Moves on even if a text could not be rendered, so the lines below keep their places.
        y += 13;
    }
}

bool WaitForClick(int* x, int* y) {
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        // Left in the queue, so that every later wait sees it too.
        if (event.type == SDL_QUIT) {
            SDL_PushEvent(&event);
            return false;
        }
        // Ends on the release, so the press before it has been taken from the queue too and cannot
        // reach the next window.
        if (event.type == SDL_MOUSEBUTTONUP) {
            if (x)
                *x = event.button.x;
            if (y)
                *y = event.button.y;
            return true;
        }
    }
    return false;
}

}  // namespace bare

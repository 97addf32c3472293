// The yardstick for the start-up: SDL and libjpeg alone decode the splash picture into a
// borderless window of its size in the middle of the screen, show it and wait until
// they are asked to end. It lives with the other bare-SDL yardsticks, the one place
// outside the platform part that may include SDL.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

extern const unsigned char bench_splash_jpeg[];
extern const std::size_t bench_splash_jpeg_size;

namespace {
struct Errors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

// Straight into the window surface, which on X11 is 32-bit XRGB.
bool Decode(jpeg_decompress_struct& info, SDL_Surface* surface) {
    jpeg_mem_src(&info, bench_splash_jpeg, bench_splash_jpeg_size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    if (static_cast<int>(info.output_width) > surface->w ||
        static_cast<int>(info.output_height) > surface->h)
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                       static_cast<long>(info.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool Show(SDL_Surface* surface) {
    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Fail;
    jpeg_create_decompress(&info);
    bool shown = false;
    if (setjmp(errors.jump) == 0)
        shown = Decode(info, surface);
    jpeg_destroy_decompress(&info);
    return shown;
}
}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 350,
                                          400, SDL_WINDOW_BORDERLESS);
    if (!window)
        return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4 || !Show(surface)) {
        std::fprintf(stderr, "cannot show the picture\n");
        return 1;
    }
    SDL_UpdateWindowSurface(window);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

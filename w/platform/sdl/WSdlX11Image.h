#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>

// Pixels put on an X11 window whose format SDL's framebuffer does not know: 10 bits a
// channel, or 8-bit true colour. Each pixel is converted by the visual's channel masks
// and put with XPutImage.
class WSdlX11Image {
  public:
    // Null when the window is not on X11 or its visual has no channel masks (colours
    // from a colour map).
    static std::unique_ptr<WSdlX11Image> For(SDL_Window* window);
    ~WSdlX11Image();
    WSdlX11Image(const WSdlX11Image&) = delete;
    WSdlX11Image& operator=(const WSdlX11Image&) = delete;

    // Puts the rectangles of 0xAARRGGBB pixels, `stride` pixels a row, on the window.
    void Put(const std::uint32_t* pixels, int stride, std::span<const SDL_Rect> rects);

    // Whether the window of `window` can show colours given by channel masks.
    static bool HasTrueColours(SDL_Window* window);
    // Asks SDL to make the windows made from now on with a true-colour visual of the
    // screen, the deepest there is; false when the screen has none.
    static bool ChooseTrueColours(SDL_Window* window);

  private:
    struct Native;
    explicit WSdlX11Image(std::unique_ptr<Native> native);
    std::unique_ptr<Native> native_;
};

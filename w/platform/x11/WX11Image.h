#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "w/platform/x11/WX11Window.h"
#include "w/window/WRect.h"

// Pixels put on an X11 window whose format SDL's framebuffer does not know: 10 bits a
// channel, or 8-bit true colour. Each pixel is converted by the visual's channel masks
// and put with XPutImage.
class WX11Image {
  public:
    // Null when there is no window or its visual has no channel masks (colours from a
    // colour map).
    static std::unique_ptr<WX11Image> For(WX11Window window);
    ~WX11Image();
    WX11Image(const WX11Image&) = delete;
    WX11Image& operator=(const WX11Image&) = delete;

    // Puts the rectangles (device pixels) of 0xAARRGGBB pixels, `stride` pixels a row, on
    // the window.
    void Put(const std::uint32_t* pixels, int stride, std::span<const WRect> rects);

    // Whether the window can show colours given by channel masks.
    static bool HasTrueColours(WX11Window window);
    // The deepest true-colour visual of the display's default screen, for the windows
    // made from then on; none when the screen has none.
    static std::optional<unsigned long> DeepestTrueColourVisual(_XDisplay* display);

  private:
    struct Native;
    explicit WX11Image(std::unique_ptr<Native> native);
    std::unique_ptr<Native> native_;
};

/*
 * Enlarges a cursor image by a whole factor and makes an SDL cursor of it, keeping the image so
 * that SharpOn can build a Wayland cursor at a factor of its own when asked.
 */
#include "w/platform/sdl/WSdlCursor.h"

#include "w/media/WCursorPixels.h"
#include "w/platform/wayland/WWaylandCursor.h"

#include <algorithm>

std::unique_ptr<WSdlCursor> WSdlCursor::Create(const WCursorImage& image, int factor,
                                               int sharpFactor) {
    factor = std::max(factor, 1);
    std::vector<std::uint32_t> pixels =
        WEnlargeArgb(WCursorToArgb(image), image.width, image.height, factor);
    if (pixels.empty())
        return nullptr;
    const int w = image.width * factor;
    // The surface borrows the pixels, so the vector must outlive it. A row is w * 4 bytes: 256 for
    // a 32-pixel image at factor 2.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), w, image.height * factor, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX * factor, image.hotY * factor);
    SDL_FreeSurface(surface);
    if (!cursor)
        return nullptr;
    return std::unique_ptr<WSdlCursor>(new WSdlCursor(cursor, image, std::max(sharpFactor, 1)));
}

WSdlCursor::~WSdlCursor() {
    // SDL's first: where this one is shown, SDL puts its arrow in its place before the
    // sharp one's surface goes.
    SDL_FreeCursor(cursor_);
}

// Null when the sharp factor is 1. Once made, the cursor is kept and later globals are ignored; if
// Create gives null, the next call tries again.
std::shared_ptr<const WWaylandCursor> WSdlCursor::SharpOn(
    const std::weak_ptr<const WWaylandGlobals>& globals) {
    if (sharp_ || sharpFactor_ <= 1)
        return sharp_;
    const int k = sharpFactor_;
    const std::vector<std::uint32_t> pixels =
        WEnlargeArgb(WCursorToArgb(image_), image_.width, image_.height, k);
    sharp_ = WWaylandCursor::Create(globals, pixels, image_.width * k, image_.height * k,
                                    image_.hotX * k, image_.hotY * k, k);
    return sharp_;
}

/*
 * Makes an SDL colour cursor from a monochrome image by way of enlarged ARGB pixels and a
 * temporary surface. The object owns the finished cursor and frees it.
 */
#include "w/platform/sdl/WSdlCursor.h"

#include "w/media/WCursorImage.h"
#include "w/media/WCursorPixels.h"

#include <algorithm>

std::unique_ptr<WSdlCursor> WSdlCursor::Create(const WCursorImage& image, int factor) {
    factor = std::max(factor, 1);
    std::vector<std::uint32_t> pixels =
        WEnlargeArgb(WCursorToArgb(image), image.width, image.height, factor);
    if (pixels.empty())
        return nullptr;
    const int w = image.width * factor;
    // The surface borrows the pixels, so the vector must outlive it. A row takes four bytes a
    // pixel: 32 pixels at factor 2 make 256 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), w, image.height * factor, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX * factor, image.hotY * factor);
    SDL_FreeSurface(surface);
    if (!cursor)
        return nullptr;
    return std::unique_ptr<WSdlCursor>(new WSdlCursor(cursor));
}

WSdlCursor::~WSdlCursor() {
    SDL_FreeCursor(cursor_);
}

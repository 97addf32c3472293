#include "w/platform/sdl/WSdlCursor.h"

#include "w/media/WCursorImage.h"
#include "w/media/WCursorPixels.h"

std::unique_ptr<WSdlCursor> WSdlCursor::Create(const WCursorImage& image) {
    std::vector<std::uint32_t> pixels = WCursorToArgb(image);
    if (pixels.empty())
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
    SDL_FreeSurface(surface);
    if (!cursor)
        return nullptr;
    return std::unique_ptr<WSdlCursor>(new WSdlCursor(cursor));
}

WSdlCursor::~WSdlCursor() {
    SDL_FreeCursor(cursor_);
}

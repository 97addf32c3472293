/*
 * Copies canvas pixels to a surface of another format, by one of two ways. Targets with narrow
 * channels are packed here, pixel by pixel; the others go through SDL's blit.
 */
#include "w/platform/sdl/WSdlPixelCopy.h"

#include <algorithm>

#include "w/window/WPixelPacking.h"

namespace {
// Pixels of 2 or 4 bytes with channel masks: the layouts of true-colour screens.
bool PacksItself(const SDL_PixelFormat& format) {
    // A loss is the number of bits a channel lacks to 8: a 5-6-5 screen has 3, 2 and 3, while
    // 8-bit channels have 0 and go to SDL.
    const bool narrow = format.Rloss != 0 || format.Gloss != 0 || format.Bloss != 0;
    return narrow && format.palette == nullptr &&
           (format.BytesPerPixel == 2 || format.BytesPerPixel == 4);
}

template <class Pixel>
void Pack(const std::uint32_t* pixels, int stride, SDL_Surface* target, const SDL_Rect& r,
          const WPixelPacking& packing) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        // `stride` counts pixels but `pitch` counts bytes, so the target's row is found through a
        // byte pointer before the cast.
        const std::uint32_t* from = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        auto* to = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target->pitch);
        for (int x = r.x; x < r.x + r.w; ++x)
            to[x] = static_cast<Pixel>(packing.Pack(from[x]));
    }
}

void Blit(const std::uint32_t* pixels, int width, int height, int stride, SDL_Surface* target,
          std::span<const SDL_Rect> rects) {
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                           stride * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!source)
        return;
    // A surface with an alpha channel blends by default; this makes it a plain copy.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    for (SDL_Rect rect : rects) {
        // SDL writes the clipped rectangle back into the destination, hence a separate copy.
        SDL_Rect to = rect;
        SDL_BlitSurface(source, &rect, target, &to);
    }
    SDL_FreeSurface(source);
}
}  // namespace

void WSdlCopyPixels(const std::uint32_t* pixels, int width, int height, int stride,
                    SDL_Surface* target, std::span<const SDL_Rect> rects) {
    if (!PacksItself(*target->format)) {
        Blit(pixels, width, height, stride, target, rects);
        return;
    }
    const WPixelPacking packing(target->format->Rmask, target->format->Gmask,
                                target->format->Bmask);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0)
        return;
    // Pack checks no bounds, so each rectangle is first cut to what both sides have: a canvas 800
    // wide on a target 640 wide gives 640 columns.
    const SDL_Rect bounds = {0, 0, std::min(width, target->w), std::min(height, target->h)};
    for (const SDL_Rect& rect : rects) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rect, &bounds, &r))
            continue;
        if (target->format->BytesPerPixel == 2)
            Pack<std::uint16_t>(pixels, stride, target, r, packing);
        else
            Pack<std::uint32_t>(pixels, stride, target, r, packing);
    }
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
}

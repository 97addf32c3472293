#include "w/platform/sdl/WSdlTextureTarget.h"

std::unique_ptr<WSdlTextureTarget> WSdlTextureTarget::For(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        return nullptr;
    return std::unique_ptr<WSdlTextureTarget>(new WSdlTextureTarget(renderer));
}

WSdlTextureTarget::~WSdlTextureTarget() {
    Drop();
    SDL_DestroyRenderer(renderer_);
}

void WSdlTextureTarget::Drop() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = 0;
    height_ = 0;
}

void WSdlTextureTarget::Put(const std::uint32_t* pixels, int width, int height, int stride,
                            std::span<const SDL_Rect> rects) {
    if (!texture_ || width != width_ || height != height_) {
        Drop();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture_)
            return;
        width_ = width;
        height_ = height;
        // At a fractional scale SDL's drawable has fewer pixels than the program draws at
        // (the next whole scale): shrunk smoothly, not by dropping rows and columns.
        int outputWidth = 0;
        int outputHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        const bool exact = outputWidth == width && outputHeight == height;
        SDL_SetTextureScaleMode(texture_, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        // A new texture holds nothing yet: all of it comes from the image.
        const SDL_Rect all{0, 0, width, height};
        SDL_UpdateTexture(texture_, &all, pixels, stride * 4);
    } else {
        for (const SDL_Rect& rect : rects)
            SDL_UpdateTexture(texture_, &rect, pixels + rect.y * stride + rect.x, stride * 4);
    }
    // A renderer's back buffer keeps nothing from the frame before: the whole texture
    // is drawn each time, at one texture pixel a device pixel.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>

// A window's pixels through a renderer's texture of the window's device size: where
// SDL 2.26 keeps the window surface at the window's size in the compositor's units
// (Wayland at a scale above 1), which the compositor would enlarge.
class WSdlTextureTarget {
  public:
    // Null when the window can have no renderer.
    static std::unique_ptr<WSdlTextureTarget> For(SDL_Window* window);
    ~WSdlTextureTarget();
    WSdlTextureTarget(const WSdlTextureTarget&) = delete;
    WSdlTextureTarget& operator=(const WSdlTextureTarget&) = delete;

    // Takes the changed rectangles of an image of 0xFFRRGGBB pixels, `stride` of them a
    // row, and shows the whole texture.
    void Put(const std::uint32_t* pixels, int width, int height, int stride,
             std::span<const SDL_Rect> rects);
    // A hidden window holds no pixels.
    void Drop();

  private:
    explicit WSdlTextureTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

// Copies rectangles of 0xFFRRGGBB pixels, `stride` a row, to the same places of `target`
// (a window's framebuffer of another format than the canvas's). SDL's own conversion
// cuts each channel to its top bits, which makes every colour of a 16-bit screen darker
// than the nearest it has (the face grey 192 became 197 in red and blue, not 189);
// targets of fewer than 8 bits a channel get the nearest level instead.
void WSdlCopyPixels(const std::uint32_t* pixels, int width, int height, int stride,
                    SDL_Surface* target, std::span<const SDL_Rect> rects);

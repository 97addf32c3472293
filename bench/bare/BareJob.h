#pragma once

#include <span>
#include <string_view>
#include <vector>

struct SDL_Surface;
struct SDL_Window;
struct _TTF_Font;

// The pieces of a bare SDL, SDL_ttf and libjpeg program that does what the game does,
// for the memory and start-up yardsticks: the same pictures, sounds and fonts, taken
// from the program's resources as bytes and handled by the libraries alone.
namespace bare {

// A JPEG resource decoded by libjpeg into a surface in `like`'s format; null on failure.
SDL_Surface* DecodeJpeg(std::string_view name, const SDL_Surface* like);

// Plays a sound resource on a device opened at the sound's own format for just that
// sound, and returns once the device has played it and closed.
void PlaySound(std::string_view name);

// The dialog font at a pixel size, regular or bold, from the bytes the program embeds.
_TTF_Font* OpenFont(int pixels, bool bold);

// Draws each text in black at its place, one line per text, 13 pixels apart.
void DrawTexts(SDL_Surface* surface, _TTF_Font* font, int x, int y,
               const std::vector<const char*>& texts);

// Waits for the next mouse button release or the end; false at the end.
bool WaitForClick(int* x = nullptr, int* y = nullptr);

}  // namespace bare

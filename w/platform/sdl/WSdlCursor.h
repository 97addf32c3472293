#pragma once

#include <memory>

#include <SDL.h>

#include "w/window/WDisplay.h"

struct WCursorImage;

// A colour cursor made from a monochrome one. SDL draws inverting pixels black on every
// platform, which would hide the scope on the black field; they become white with a
// black outline, visible on black and on the pictures alike. It stays a hardware
// cursor, so it never lags the mouse.
class WSdlCursor final : public WNativeCursor {
  public:
    // Enlarged `factor` times, hot spot and all.
    static std::unique_ptr<WSdlCursor> Create(const WCursorImage& image, int factor);
    ~WSdlCursor() override;
    WSdlCursor(const WSdlCursor&) = delete;
    WSdlCursor& operator=(const WSdlCursor&) = delete;
    SDL_Cursor* Get() const { return cursor_; }

  private:
    explicit WSdlCursor(SDL_Cursor* cursor) : cursor_(cursor) {}
    SDL_Cursor* cursor_;
};

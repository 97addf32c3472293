#pragma once

#include <memory>

#include <SDL.h>

#include "w/media/WCursorImage.h"
#include "w/window/WDisplay.h"

struct WWaylandGlobals;
class WWaylandCursor;

// A colour cursor made from a monochrome one. SDL draws inverting pixels black on every
// platform, which would hide the scope on the black field; they become white with a
// black outline, visible on black and on the pictures alike. It stays a hardware
// cursor, so it never lags the mouse.
class WSdlCursor final : public WNativeCursor {
  public:
    // Enlarged `factor` times, hot spot and all; `sharpFactor` times where SharpOn() makes
    // it for a compositor, at that buffer scale.
    static std::unique_ptr<WSdlCursor> Create(const WCursorImage& image, int factor,
                                              int sharpFactor = 1);
    ~WSdlCursor() override;
    WSdlCursor(const WSdlCursor&) = delete;
    WSdlCursor& operator=(const WSdlCursor&) = delete;
    SDL_Cursor* Get() const { return cursor_; }
    // SDL 2.26 hands a colour cursor to a Wayland compositor at scale 1, to be enlarged
    // there and blurred: this is the same cursor at its sharp factor on a surface of that
    // buffer scale, made at the first call that the globals allow. Null at a sharp factor
    // of 1, or where it cannot be made (yet).
    std::shared_ptr<const WWaylandCursor> SharpOn(
        const std::weak_ptr<const WWaylandGlobals>& globals);

  private:
    WSdlCursor(SDL_Cursor* cursor, const WCursorImage& image, int sharpFactor)
        : cursor_(cursor), image_(image), sharpFactor_(sharpFactor) {}
    SDL_Cursor* cursor_;
    WCursorImage image_;
    int sharpFactor_;
    std::shared_ptr<WWaylandCursor> sharp_;
};

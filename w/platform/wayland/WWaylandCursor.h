#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "w/platform/wayland/WWaylandGlobals.h"

struct wl_buffer;
struct wl_surface;

// A pointer image of device pixels on a surface of its own, with that surface's buffer
// scale: the compositor shows each pixel as it is, where it would enlarge an image of its
// own units, and blur it.
class WWaylandCursor {
  public:
    // `argb`: width x height pixels, 0xAARRGGBB, top-down; both sides a multiple of
    // `scale`, the hot spot in the same pixels. Null where the globals have gone or are
    // not there yet, or the compositor's buffer cannot be made.
    static std::unique_ptr<WWaylandCursor> Create(
        const std::weak_ptr<const WWaylandGlobals>& globals, std::span<const std::uint32_t> argb,
        int width, int height, int hotX, int hotY, int scale);
    ~WWaylandCursor();
    WWaylandCursor(const WWaylandCursor&) = delete;
    WWaylandCursor& operator=(const WWaylandCursor&) = delete;

    wl_surface* Surface() const { return surface_; }
    // In the surface's units, as the pointer's cursor request takes them.
    int HotX() const { return hotX_; }
    int HotY() const { return hotY_; }
    // The image on the surface again, for a compositor that takes a cursor's pixels only
    // from a commit after the surface became the cursor.
    void Commit() const;

  private:
    WWaylandCursor(std::weak_ptr<const WWaylandGlobals> globals, wl_buffer* buffer,
                   wl_surface* surface, int hotX, int hotY)
        : globals_(std::move(globals)),
          buffer_(buffer),
          surface_(surface),
          hotX_(hotX),
          hotY_(hotY) {}

    // Expired once the connection is closing: its objects are not to be touched then.
    std::weak_ptr<const WWaylandGlobals> globals_;
    wl_buffer* buffer_;
    wl_surface* surface_;
    int hotX_;
    int hotY_;
};

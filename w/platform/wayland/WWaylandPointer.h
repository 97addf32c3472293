#pragma once

#include <cstdint>
#include <memory>

#include "w/platform/wayland/WWaylandGlobals.h"

struct wl_display;
struct wl_event_queue;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_surface;
class WWaylandCursor;

// The seat's pointer beside SDL's, on the connection SDL reads, to give it cursors that
// SDL 2.26 would give only at scale 1. Its events wait on a queue of their own until
// Follow() handles them, after SDL has handled its own: what is asked here comes after
// what SDL asked for the same event, and so holds. Nothing here waits for the compositor:
// the globals and the pointer come as its answers do.
class WWaylandPointer {
  public:
    // Null for a null display.
    static std::unique_ptr<WWaylandPointer> Create(wl_display* display);
    ~WWaylandPointer();
    WWaylandPointer(const WWaylandPointer&) = delete;
    WWaylandPointer& operator=(const WWaylandPointer&) = delete;

    // Handles what the compositor has said to it since; true when the pointer has entered
    // a surface meanwhile.
    bool Follow();
    // The client's surface the pointer is over; null when it is over none.
    wl_surface* Over() const { return over_; }
    // `cursor` as the pointer's image while it stays on the surface it is over; nothing
    // when it is over none of the client's.
    void Show(const WWaylandCursor& cursor);
    // What cursors are made with; it expires as the pointer goes, before the connection.
    std::weak_ptr<const WWaylandGlobals> Globals() const { return globals_; }

  private:
    struct Events;
    WWaylandPointer(wl_display* display, wl_event_queue* queue);
    void DropPointer();

    wl_display* display_;
    wl_event_queue* queue_;
    wl_registry* registry_ = nullptr;
    std::shared_ptr<WWaylandGlobals> globals_ = std::make_shared<WWaylandGlobals>();
    wl_seat* seat_ = nullptr;
    std::uint32_t seatName_ = 0;
    wl_pointer* pointer_ = nullptr;
    wl_surface* over_ = nullptr;
    std::uint32_t enterSerial_ = 0;
    bool entered_ = false;
};

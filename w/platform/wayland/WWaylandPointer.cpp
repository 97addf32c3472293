/*
 * Follows the seat's pointer on an event queue of its own and puts cursor surfaces on it. The
 * registry is made on that queue, and the seat and pointer that come from it inherit the queue, so
 * the listeners in Events run when Follow() dispatches. They record the surface under the pointer
 * and the serial of its latest enter, both of which Show() needs. Until the compositor's answers
 * have brought a seat, a pointer and an enter, Show() does nothing.
 */
#include "w/platform/wayland/WWaylandPointer.h"

#include <wayland-client.h>

#include <cstring>

#include "w/platform/wayland/WWaylandCursor.h"

namespace {
// The buffer scale came with version 3 of the compositor's surfaces.
constexpr std::uint32_t kCompositorVersion = 3;
}  // namespace

// The listeners' functions, which reach the pointer's state through the data libwayland
// hands back.
struct WWaylandPointer::Events {
    static WWaylandPointer& Of(void* data) { return *static_cast<WWaylandPointer*>(data); }

    // The first global of each kind wins. A compositor below version 3 is passed over, which
    // leaves globals.compositor null.
    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        WWaylandPointer& self = Of(data);
        WWaylandGlobals& globals = *self.globals_;
        if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !globals.compositor &&
            version >= kCompositorVersion) {
            // Bound at 3 even where 6 is offered; binding above the offered version would be a
            // protocol error that ends the connection.
            globals.compositor = static_cast<wl_compositor*>(
                wl_registry_bind(registry, name, &wl_compositor_interface, kCompositorVersion));
        } else if (std::strcmp(interface, wl_shm_interface.name) == 0 && !globals.shm) {
            globals.shm =
                static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self.seat_) {
            // Version 1: its pointer's enter and leave are all that is listened to.
            self.seat_ =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            // GlobalRemove is told this number alone, not the interface.
            self.seatName_ = name;
            wl_seat_add_listener(self.seat_, &kSeat, data);
        }
    }

    // Only the seat's going matters here; with seat_ null again, Global can bind the next one
    // offered.
    static void GlobalRemove(void* data, wl_registry*, std::uint32_t name) {
        WWaylandPointer& self = Of(data);
        if (!self.seat_ || name != self.seatName_)
            return;
        self.DropPointer();
        wl_seat_destroy(self.seat_);
        self.seat_ = nullptr;
    }

    // Comes again whenever the seat's devices change, so a repeated pointer bit must not make a
    // second pointer.
    static void Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
        WWaylandPointer& self = Of(data);
        const bool pointing = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
        if (pointing && !self.pointer_) {
            self.pointer_ = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(self.pointer_, &kPointer, data);
        } else if (!pointing) {
            self.DropPointer();
        }
    }

    static void Name(void*, wl_seat*, const char*) {}

    // The compositor heeds a cursor request only with the serial of the latest enter. `surface`
    // can be null if the client destroyed it while the event was under way; Show() then does
    // nothing.
    static void Enter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface,
                      wl_fixed_t, wl_fixed_t) {
        WWaylandPointer& self = Of(data);
        self.over_ = surface;
        self.enterSerial_ = serial;
        self.entered_ = true;
    }

    // entered_ stays set: an enter and a leave handled in one Follow() still return true, with
    // Over() null.
    static void Leave(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
        Of(data).over_ = nullptr;
    }

    // libwayland aborts on an event whose listener function is null, so the unused events need
    // empty functions.
    static void Motion(void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void Button(void*, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t,
                       std::uint32_t) {}
    static void Axis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}

    static constexpr wl_registry_listener kRegistry = {Global, GlobalRemove};
    static constexpr wl_seat_listener kSeat = {Capabilities, Name};
    // A pointer of a version-1 seat has no other events.
    static constexpr wl_pointer_listener kPointer = {.enter = Enter,
                                                     .leave = Leave,
                                                     .motion = Motion,
                                                     .button = Button,
                                                     .axis = Axis,
                                                     .frame = nullptr,
                                                     .axis_source = nullptr,
                                                     .axis_stop = nullptr,
                                                     .axis_discrete = nullptr,
                                                     .axis_value120 = nullptr};
};

std::unique_ptr<WWaylandPointer> WWaylandPointer::Create(wl_display* display) {
    if (!display)
        return nullptr;
    wl_event_queue* queue = wl_display_create_queue(display);
    if (!queue)
        return nullptr;
    return std::unique_ptr<WWaylandPointer>(new WWaylandPointer(display, queue));
}

WWaylandPointer::WWaylandPointer(wl_display* display, wl_event_queue* queue)
    : display_(display), queue_(queue) {
    // The registry is made on the queue, so that none of its events reaches SDL's.
    auto* onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    // Set on a wrapper, since the display's own queue must stay as it is for SDL.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), queue);
    registry_ = wl_display_get_registry(onQueue);
    wl_proxy_wrapper_destroy(onQueue);
    wl_registry_add_listener(registry_, &Events::kRegistry, this);
    wl_display_flush(display_);
}

// Every proxy goes before the queue it is attached to. The display is borrowed and stays open.
WWaylandPointer::~WWaylandPointer() {
    DropPointer();
    if (seat_)
        wl_seat_destroy(seat_);
    if (globals_->shm)
        wl_shm_destroy(globals_->shm);
    if (globals_->compositor)
        wl_compositor_destroy(globals_->compositor);
    // What cursors are left is the connection's to end now.
    globals_.reset();
    if (registry_)
        wl_registry_destroy(registry_);
    wl_event_queue_destroy(queue_);
}

// Also called when there is no pointer. over_ is cleared here because a destroyed pointer delivers
// no leave.
void WWaylandPointer::DropPointer() {
    if (pointer_)
        wl_pointer_destroy(pointer_);
    pointer_ = nullptr;
    over_ = nullptr;
}

// Handles only events already read from the connection; it neither reads the socket nor blocks.
bool WWaylandPointer::Follow() {
    // A failed connection is the caller's to notice; here it only ends what comes.
    if (wl_display_dispatch_queue_pending(display_, queue_) < 0)
        return false;
    // Cleared as it is read, so two enters in one batch give a single true and the next call
    // false.
    const bool entered = entered_;
    entered_ = false;
    return entered;
}

void WWaylandPointer::Show(const WWaylandCursor& cursor) {
    if (!pointer_ || !over_)
        return;
    // This gives the surface its cursor role and hotspot, so it comes before the commit.
    wl_pointer_set_cursor(pointer_, enterSerial_, cursor.Surface(), cursor.HotX(), cursor.HotY());
    cursor.Commit();
    wl_display_flush(display_);
}

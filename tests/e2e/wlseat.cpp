// wlseat: a pointer for a compositor whose seat has no devices, as sway's headless
// backend starts: a virtual pointer (wlroots' virtual-pointer protocol) on the seat, held
// until the tool is ended, so that the seat offers its clients a pointer and the
// compositor's own cursor commands (swaymsg seat - cursor ...) reach them.
//   wlseat             prints "ready" once the compositor has the pointer; ends with a
//                      signal or the compositor
#include <wayland-client.h>

#include <cstdio>
#include <cstring>

namespace {
// The protocol's two interfaces as far as they are used: the manager's first request,
// and a pointer that is only held.
const wl_interface kPointer = {"zwlr_virtual_pointer_v1", 1, 0, nullptr, 0, nullptr};
const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kPointer};
const wl_message kManagerRequests[] = {{"create_virtual_pointer", "?on", kCreateTypes}};
const wl_interface kManager = {
    "zwlr_virtual_pointer_manager_v1", 1, 1, kManagerRequests, 0, nullptr};

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, id, &wl_seat_interface, 1));
    else if (std::strcmp(interface, kManager.name) == 0 && !globals->manager)
        globals->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, id, &kManager, 1));
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};
}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wlseat: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fprintf(stderr, "wlseat: the compositor has no seat or no virtual pointers\n");
        return 1;
    }
    wl_proxy_marshal_constructor(globals.manager, 0, &kPointer, globals.seat, nullptr);
    if (wl_display_roundtrip(display) < 0) {
        std::fprintf(stderr, "wlseat: the compositor refused the pointer\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // The pointer lives as long as the connection: nothing to do but keep it, until a
    // signal ends the tool or the compositor goes.
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}

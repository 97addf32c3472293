/*
 * Asks the compositor about the desktop over a short-lived connection of its own. Registry events
 * note a seat and bind one output, whose events then fill in the current mode's size and the
 * scale. The callbacks share a Probe on the caller's stack and run only during the two round
 * trips, so it outlives their use of it.
 */
#include "w/platform/wayland/WWaylandDesktop.h"

#include <wayland-client.h>

#include <cstring>
#include <memory>

namespace {
struct Probe {
    WWaylandDesktop desktop;
    wl_output* output = nullptr;
};

void OnGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                const char*, int32_t) {}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    // An output may announce several modes; only the current one gives the size.
    if (!(flags & WL_OUTPUT_MODE_CURRENT))
        return;
    auto* probe = static_cast<Probe*>(data);
    probe->desktop.width = width;
    probe->desktop.height = height;
}

void OnDone(void*, wl_output*) {}

void OnScale(void* data, wl_output*, int32_t factor) {
    if (factor >= 1)
        static_cast<Probe*>(data)->desktop.scale = factor;
}

void OnName(void*, wl_output*, const char*) {}
void OnDescription(void*, wl_output*, const char*) {}

// The entries must follow the protocol's event order. Bound at version 2, the output sends no name
// or description, but the slots are filled all the same.
constexpr wl_output_listener kOutputListener = {OnGeometry, OnMode, OnDone,
                                                OnScale,    OnName, OnDescription};

// Version 2 brings the scale; the first output is the one SDL counts as its first display.
void OnGlobal(void* data, wl_registry* registry, uint32_t id, const char* interface,
              uint32_t version) {
    auto* probe = static_cast<Probe*>(data);
    // The seat is only noted, not bound: its presence is all that is reported.
    if (std::strcmp(interface, wl_seat_interface.name) == 0) {
        probe->desktop.hasSeat = true;
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && !probe->output &&
               version >= 2) {
        probe->output =
            static_cast<wl_output*>(wl_registry_bind(registry, id, &wl_output_interface, 2));
        wl_output_add_listener(probe->output, &kOutputListener, probe);
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

struct Disconnect {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};
}  // namespace

std::optional<WWaylandDesktop> WReadWaylandDesktop(const char* name) {
    // The deleter disconnects on every return path, after the proxies below have been destroyed.
    std::unique_ptr<wl_display, Disconnect> display(wl_display_connect(name));
    if (!display)
        return std::nullopt;
    Probe probe;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &kRegistryListener, &probe);
    // The first round trip brings the globals, the second what the output says of itself.
    const bool answered =
        wl_display_roundtrip(display.get()) >= 0 && wl_display_roundtrip(display.get()) >= 0;
    if (probe.output)
        wl_output_destroy(probe.output);
    wl_registry_destroy(registry);
    // A failed round trip discards whatever was gathered; an answering compositor without a usable
    // output still yields a result, with size and scale left at their defaults.
    if (!answered)
        return std::nullopt;
    return probe.desktop;
}

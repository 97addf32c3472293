#pragma once

struct wl_compositor;
struct wl_shm;

// What a surface and a buffer of the client's own are made with, as the compositor offered
// them; null until it has.
struct WWaylandGlobals {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
};

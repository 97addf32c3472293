/*
 * Turns an ARGB image into a Wayland surface that can serve as the pointer's picture. Create
 * checks the sizes, premultiplies the pixels, copies them into shared memory and commits the
 * resulting buffer to a new surface. The cursor owns buffer and surface, but holds the globals
 * only weakly, and its destructor asks them whether the two proxies may still be destroyed.
 */
#include "w/platform/wayland/WWaylandCursor.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {
// wl_shm's buffers hold colours multiplied by their alpha already.
std::vector<std::uint32_t> Premultiplied(std::span<const std::uint32_t> argb) {
    std::vector<std::uint32_t> out(argb.begin(), argb.end());
    for (std::uint32_t& pixel : out) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t result = alpha << 24;
        // Adding 127 before the division rounds to the nearest value: 0x80FF4000 has alpha 128, so
        // red 255 becomes 128, green 64 becomes 32, and the result is 0x80802000.
        for (int shift = 0; shift < 24; shift += 8)
            result |= (((pixel >> shift) & 0xFFu) * alpha + 127u) / 255u << shift;
        pixel = result;
    }
    return out;
}

// A buffer in memory shared with the compositor: an anonymous file, handed over and
// closed. The compositor keeps its own mapping; ours goes once the pixels are in.
wl_buffer* SharedBuffer(wl_shm* shm, const std::vector<std::uint32_t>& pixels, int width,
                        int height) {
    // Fits in 32 bits because Create has bounded width times height times 4.
    const auto bytes = static_cast<std::int32_t>(pixels.size() * sizeof(std::uint32_t));
    const int fd = memfd_create("kobalwig-cursor", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    wl_buffer* buffer = nullptr;
    // A new memfd is empty; it needs its full length before the mapping is written, or the copy
    // would fault.
    if (ftruncate(fd, bytes) == 0) {
        void* memory = mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ | PROT_WRITE,
                            MAP_SHARED, fd, 0);
        if (memory != MAP_FAILED) {
            std::memcpy(memory, pixels.data(), static_cast<std::size_t>(bytes));
            munmap(memory, static_cast<std::size_t>(bytes));
            wl_shm_pool* pool = wl_shm_create_pool(shm, fd, bytes);
            buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4,
                                               WL_SHM_FORMAT_ARGB8888);
            // The buffer keeps the pool's memory alive, so the pool can go at once.
            wl_shm_pool_destroy(pool);
        }
    }
    close(fd);
    return buffer;
}
}  // namespace

std::unique_ptr<WWaylandCursor> WWaylandCursor::Create(
    const std::weak_ptr<const WWaylandGlobals>& globals, std::span<const std::uint32_t> argb,
    int width, int height, int hotX, int hotY, int scale) {
    const auto offered = globals.lock();
    // Zero and negative sides are ruled out before the division by height. With a height of 64 the
    // widest image accepted is 8388607 pixels, the last whose byte count fits in an int32.
    if (!offered || !offered->compositor || !offered->shm || scale < 1 || width <= 0 ||
        height <= 0 || width % scale != 0 || height % scale != 0 ||
        width > std::numeric_limits<std::int32_t>::max() / 4 / height ||
        argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return nullptr;
    wl_buffer* buffer = SharedBuffer(offered->shm,
                                     Premultiplied(argb.first(static_cast<std::size_t>(width) *
                                                              static_cast<std::size_t>(height))),
                                     width, height);
    if (!buffer)
        return nullptr;
    wl_surface* surface = wl_compositor_create_surface(offered->compositor);
    // On the connection's default queue, which SDL dispatches: the globals' queue may go
    // first, and nothing of these two is listened to.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(buffer), nullptr);
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(surface), nullptr);
    // Pending state, like the attached buffer: it takes effect with the commit below.
    wl_surface_set_buffer_scale(surface, scale);
    std::unique_ptr<WWaylandCursor> cursor(
        new WWaylandCursor(globals, buffer, surface, hotX / scale, hotY / scale));
    cursor->Commit();
    return cursor;
}

WWaylandCursor::~WWaylandCursor() {
    if (globals_.expired())
        return;
    // The surface goes first, so the buffer is not destroyed while attached to a live surface.
    wl_surface_destroy(surface_);
    wl_buffer_destroy(buffer_);
}

void WWaylandCursor::Commit() const {
    wl_surface_attach(surface_, buffer_, 0, 0);
    // The largest possible rectangle covers the whole image whatever its size or scale; the
    // compositor clips it to the surface.
    wl_surface_damage(surface_, 0, 0, std::numeric_limits<std::int32_t>::max(),
                      std::numeric_limits<std::int32_t>::max());
    wl_surface_commit(surface_);
}

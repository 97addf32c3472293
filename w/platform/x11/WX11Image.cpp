#include "w/platform/x11/WX11Image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace {
// Where a channel's bits lie in a pixel, and how many there are.
struct Channel {
    int shift = 0;
    int bits = 0;
    explicit Channel(unsigned long mask) {
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        while ((mask & 1) != 0) {
            mask >>= 1;
            ++bits;
        }
    }
    // An 8-bit value widened or narrowed to the channel: the top bits repeated below, or
    // rounded to the nearest of the fewer steps.
    unsigned long Of(std::uint32_t value) const {
        if (bits >= 8) {
            unsigned long wide = value;
            for (int have = 8; have < bits; have += 8)
                wide = (wide << 8) | value;
            const int extra = ((bits + 7) / 8) * 8 - bits;
            return (wide >> extra) << shift;
        }
        const std::uint32_t top = (1u << bits) - 1;
        return static_cast<unsigned long>((value * top + 127) / 255) << shift;
    }
};

// SDL gives a direct-colour window a colour map that passes each channel through, so
// that its masks mean what a true-colour visual's do.
bool IsTrueColour(const Visual* visual) {
    return (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
           visual->red_mask != 0 && visual->green_mask != 0 && visual->blue_mask != 0;
}
}  // namespace

struct WX11Image::Native {
    Display* display;
    Window window;
    Visual* visual;
    int depth;
    GC gc;
    Channel red;
    Channel green;
    Channel blue;
};

WX11Image::WX11Image(std::unique_ptr<Native> native) : native_(std::move(native)) {}

WX11Image::~WX11Image() {
    XFreeGC(native_->display, native_->gc);
}

std::unique_ptr<WX11Image> WX11Image::For(WX11Window window) {
    Display* display = window.display;
    const Window x11 = window.id;
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(display, x11, &attributes) ||
        !IsTrueColour(attributes.visual))
        return nullptr;
    Visual* visual = attributes.visual;
    auto native = std::unique_ptr<Native>(new Native{
        display, x11, visual, attributes.depth, XCreateGC(display, x11, 0, nullptr),
        Channel(visual->red_mask), Channel(visual->green_mask), Channel(visual->blue_mask)});
    return std::unique_ptr<WX11Image>(new WX11Image(std::move(native)));
}

void WX11Image::Put(const std::uint32_t* pixels, int stride, std::span<const WRect> rects) {
    Native& n = *native_;
    for (const WRect& r : rects) {
        if (r.w <= 0 || r.h <= 0)
            continue;
        XImage* image =
            XCreateImage(n.display, n.visual, static_cast<unsigned>(n.depth), ZPixmap, 0, nullptr,
                         static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), 32, 0);
        if (!image)
            continue;
        std::vector<char> data(static_cast<std::size_t>(image->bytes_per_line) *
                               static_cast<std::size_t>(r.h));
        image->data = data.data();
        for (int y = 0; y < r.h; ++y) {
            const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(r.y + y) * stride + r.x;
            for (int x = 0; x < r.w; ++x) {
                const std::uint32_t p = row[x];
                XPutPixel(
                    image, x, y,
                    n.red.Of((p >> 16) & 0xFF) | n.green.Of((p >> 8) & 0xFF) | n.blue.Of(p & 0xFF));
            }
        }
        XPutImage(n.display, n.window, n.gc, image, 0, 0, r.x, r.y, static_cast<unsigned>(r.w),
                  static_cast<unsigned>(r.h));
        // The data is ours: the image must not free it.
        image->data = nullptr;
        XDestroyImage(image);
    }
    XFlush(n.display);
}

bool WX11Image::HasTrueColours(WX11Window window) {
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(window.display, window.id, &attributes))
        return true;  // not X11: SDL's framebuffer is all there is
    return IsTrueColour(attributes.visual);
}

std::optional<unsigned long> WX11Image::DeepestTrueColourVisual(Display* display) {
    if (!display)
        return std::nullopt;
    XVisualInfo wanted{};
    wanted.screen = DefaultScreen(display);
    wanted.c_class = TrueColor;
    int count = 0;
    XVisualInfo* found =
        XGetVisualInfo(display, VisualScreenMask | VisualClassMask, &wanted, &count);
    const XVisualInfo* deepest = nullptr;
    for (int i = 0; i < count; ++i) {
        if (IsTrueColour(found[i].visual) && (!deepest || found[i].depth > deepest->depth))
            deepest = &found[i];
    }
    std::optional<unsigned long> chosen;
    if (deepest)
        chosen = deepest->visualid;
    if (found)
        XFree(found);
    return chosen;
}

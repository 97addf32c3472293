/*
 * Converts 0xAARRGGBB pixels to a window's own pixel format and sends them to the X server. For()
 * gathers what that takes once per window, and Put() then builds a temporary image for each
 * rectangle. The two static functions apply the same visual test as For(), to a window that exists
 * and to the visuals one could be made with.
 */
#include "w/platform/x11/WX11Image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

#include "w/window/WPixelPacking.h"

namespace {
// SDL gives a direct-colour window a colour map that passes each channel through, so
// that its masks mean what a true-colour visual's do.
bool IsTrueColour(const Visual* visual) {
    return (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
           visual->red_mask != 0 && visual->green_mask != 0 && visual->blue_mask != 0;
}
}  // namespace

// The display is borrowed and the GC owned: the destructor frees it through the display, so this
// must go before the connection closes.
struct WX11Image::Native {
    Display* display;
    Window window;
    Visual* visual;
    int depth;
    GC gc;
    WPixelPacking packing;
};

WX11Image::WX11Image(std::unique_ptr<Native> native) : native_(std::move(native)) {}

WX11Image::~WX11Image() {
    XFreeGC(native_->display, native_->gc);
}

std::unique_ptr<WX11Image> WX11Image::For(WX11Window window) {
    Display* display = window.display;
    const Window x11 = window.id;
    XWindowAttributes attributes;
    // The order matters: the attributes are filled in only once the call has succeeded.
    if (!window || !XGetWindowAttributes(display, x11, &attributes) ||
        !IsTrueColour(attributes.visual))
        return nullptr;
    Visual* visual = attributes.visual;
    auto native = std::unique_ptr<Native>(
        new Native{display, x11, visual, attributes.depth, XCreateGC(display, x11, 0, nullptr),
                   WPixelPacking(static_cast<std::uint32_t>(visual->red_mask),
                                 static_cast<std::uint32_t>(visual->green_mask),
                                 static_cast<std::uint32_t>(visual->blue_mask))});
    return std::unique_ptr<WX11Image>(new WX11Image(std::move(native)));
}

// A rectangle's position serves for both the buffer and the window, so each must lie within
// `pixels`; nothing is clipped here.
void WX11Image::Put(const std::uint32_t* pixels, int stride, std::span<const WRect> rects) {
    Native& n = *native_;
    for (const WRect& r : rects) {
        if (r.w <= 0 || r.h <= 0)
            continue;
        // Made without data so that Xlib works out bytes_per_line, with rows padded to 32 bits: 3
        // pixels of 16 bits take 6 bytes, padded to 8.
        XImage* image =
            XCreateImage(n.display, n.visual, static_cast<unsigned>(n.depth), ZPixmap, 0, nullptr,
                         static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), 32, 0);
        if (!image)
            continue;
        std::vector<char> data(static_cast<std::size_t>(image->bytes_per_line) *
                               static_cast<std::size_t>(r.h));
        image->data = data.data();
        for (int y = 0; y < r.h; ++y) {
            // With a stride of 800, a rectangle at x 10, y 20 starts at pixel 20 * 800 + 10 =
            // 16010.
            const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(r.y + y) * stride + r.x;
            // XPutPixel follows the image's depth and byte order, so one loop serves every format.
            for (int x = 0; x < r.w; ++x)
                XPutPixel(image, x, y, n.packing.Pack(row[x]));
        }
        XPutImage(n.display, n.window, n.gc, image, 0, 0, r.x, r.y, static_cast<unsigned>(r.w),
                  static_cast<unsigned>(r.h));
        // The data is ours: the image must not free it.
        image->data = nullptr;
        XDestroyImage(image);
    }
    XFlush(n.display);
}

// False only for a visual known to lack masks, whereas For() also returns null when the attributes
// cannot be read.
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
        // Only a strictly deeper visual replaces the choice: of depths 24, 30 and 30, the second
        // is taken.
        if (IsTrueColour(found[i].visual) && (!deepest || found[i].depth > deepest->depth))
            deepest = &found[i];
    }
    // The id is copied out because `deepest` points into the list freed below.
    std::optional<unsigned long> chosen;
    if (deepest)
        chosen = deepest->visualid;
    if (found)
        XFree(found);
    return chosen;
}

// xlook: what a player sees on the screen, for the end-to-end tests.
//   xlook glumm        the middle of the figure to shoot (its green hat) as "X Y";
//                      exit 1 when it is not on the screen
//   xlook cursor       the pointer shape: "WIDTHxHEIGHT HOTX,HOTY" and "scope" when it
//                      is the rifle scope (white where its lines cross, clear at the
//                      top-left corner), else "other"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>
#include <cstring>

namespace {

struct Screen {
    Display* display;
    XImage* image;
    int width;
    int height;
};

bool Grab(Display* display, Screen& screen) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    screen = {display,
              XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
              attributes.width, attributes.height};
    return screen.image != nullptr;
}

void Rgb(const Screen& screen, int x, int y, int& r, int& g, int& b) {
    const unsigned long pixel = XGetPixel(screen.image, x, y);
    r = static_cast<int>((pixel >> 16) & 0xFF);
    g = static_cast<int>((pixel >> 8) & 0xFF);
    b = static_cast<int>(pixel & 0xFF);
}

// Glumm's hat is a saturated green that nothing else on the field has.
bool IsHatGreen(int r, int g, int b) {
    return g > 110 && g - r > 60 && g - b > 45;
}

int FindGlumm(Display* display) {
    Screen screen;
    if (!Grab(display, screen))
        return 2;
    long sumX = 0;
    long sumY = 0;
    long count = 0;
    for (int y = 0; y < screen.height; y += 2) {
        for (int x = 0; x < screen.width; x += 2) {
            int r, g, b;
            Rgb(screen, x, y, r, g, b);
            if (IsHatGreen(r, g, b)) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    XDestroyImage(screen.image);
    if (count < 20)
        return 1;
    std::printf("%ld %ld\n", sumX / count, sumY / count);
    return 0;
}

int DescribeCursor(Display* display) {
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (!cursor)
        return 2;
    const auto at = [cursor](int x, int y) {
        return cursor->pixels[static_cast<std::size_t>(y) * cursor->width +
                              static_cast<std::size_t>(x)] &
               0xFFFFFFFFul;
    };
    const bool scope = cursor->width == 32 && cursor->height == 32 && at(15, 15) == 0xFFFFFFFFul &&
                       (at(0, 0) >> 24) == 0;
    std::printf("%dx%d %d,%d %s\n", cursor->width, cursor->height, cursor->xhot, cursor->yhot,
                scope ? "scope" : "other");
    XFree(cursor);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display || argc < 2)
        return 2;
    int status = 2;
    if (std::strcmp(argv[1], "glumm") == 0)
        status = FindGlumm(display);
    else if (std::strcmp(argv[1], "cursor") == 0)
        status = DescribeCursor(display);
    XCloseDisplay(display);
    return status;
}

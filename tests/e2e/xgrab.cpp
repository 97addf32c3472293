// xgrab: what a window shows, in 8 bits a channel whatever the screen's depth, for
// comparing the pictures of screens of different depths.
//   xgrab WINDOW FILE.ppm       the window's client area as a binary PPM (P6); exit 1
//                               when the window cannot be read
//   xgrab same A.ppm B.ppm R G B
//                               B shows what A shows on a screen of R, G and B bits a
//                               channel, each colour the nearest that screen has (8 8 8:
//                               the same pixels); prints how many
//                               pixels differ, exit 1 when any does
//   xgrab lit FILE.ppm          prints how many pixels are not black
// A channel of more than 8 bits keeps its top 8; one of fewer is widened as a screen
// shows it (5 bits 0-31 become 0-255). A colour-mapped screen is read through its
// colour map.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One channel of a true-colour pixel: its mask's bits, scaled to 0-255.
int Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    int bits = 0;
    while (((mask >> (shift + bits)) & 1) != 0)
        ++bits;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = (1ul << bits) - 1;
    if (bits >= 8)
        return static_cast<int>(value >> (bits - 8));
    return static_cast<int>((value * 255 + top / 2) / top);
}

int Grab(Display* display, Window window, const char* path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return 1;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return 1;
    const Visual* visual = attributes.visual;
    const bool mapped = visual->c_class == PseudoColor || visual->c_class == StaticColor ||
                        visual->c_class == GrayScale || visual->c_class == StaticGray;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(attributes.width) *
                                   static_cast<std::size_t>(attributes.height) * 3);
    std::size_t at = 0;
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (mapped) {
                XColor color{};
                color.pixel = pixel;
                XQueryColor(display, attributes.colormap, &color);
                rgb[at++] = static_cast<unsigned char>(color.red >> 8);
                rgb[at++] = static_cast<unsigned char>(color.green >> 8);
                rgb[at++] = static_cast<unsigned char>(color.blue >> 8);
            } else {
                rgb[at++] = static_cast<unsigned char>(Channel(pixel, visual->red_mask));
                rgb[at++] = static_cast<unsigned char>(Channel(pixel, visual->green_mask));
                rgb[at++] = static_cast<unsigned char>(Channel(pixel, visual->blue_mask));
            }
        }
    }
    XDestroyImage(image);
    FILE* out = std::fopen(path, "wb");
    if (!out)
        return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", attributes.width, attributes.height);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}

// A PPM as this tool writes it: the header, then the pixels.
bool Load(const char* path, int& width, int& height, std::string& rgb) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get();
    rgb.assign(std::istreambuf_iterator<char>(in), {});
    return magic == "P6" && maximum == 255 &&
           rgb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

// An 8-bit value as a screen of `bits` shows it, the nearest of its levels, read back
// as this tool reads it.
int Through(int value, int bits) {
    if (bits >= 8)
        return value;
    const int top = (1 << bits) - 1;
    const int kept = (value * top + 127) / 255;
    return (kept * 255 + top / 2) / top;
}

int Same(const char* a, const char* b, const int bits[3]) {
    int wa = 0, ha = 0, wb = 0, hb = 0;
    std::string pa, pb;
    if (!Load(a, wa, ha, pa) || !Load(b, wb, hb, pb) || wa != wb || ha != hb) {
        std::printf("not two pictures of one size\n");
        return 2;
    }
    long differ = 0;
    for (std::size_t at = 0; at < pa.size(); at += 3) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (Through(static_cast<unsigned char>(pa[at + c]), bits[c]) !=
                static_cast<unsigned char>(pb[at + c])) {
                ++differ;
                break;
            }
        }
    }
    std::printf("%ld\n", differ);
    return differ == 0 ? 0 : 1;
}

int Lit(const char* path) {
    int w = 0, h = 0;
    std::string rgb;
    if (!Load(path, w, h, rgb))
        return 2;
    long lit = 0;
    for (std::size_t at = 0; at < rgb.size(); at += 3)
        lit += rgb[at] != 0 || rgb[at + 1] != 0 || rgb[at + 2] != 0;
    std::printf("%ld\n", lit);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 7 && std::strcmp(argv[1], "same") == 0) {
        const int bits[3] = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
        return Same(argv[2], argv[3], bits);
    }
    if (argc == 3 && std::strcmp(argv[1], "lit") == 0)
        return Lit(argv[2]);
    if (argc != 3)
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const int status =
        Grab(display, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)), argv[2]);
    XCloseDisplay(display);
    return status;
}

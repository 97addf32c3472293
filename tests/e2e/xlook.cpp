// xlook: what a player sees on the screen, for the end-to-end tests.
//   xlook glumm        the middle of the figure to shoot (its green hat) as "X Y";
//                      exit 1 when it is not on the screen
//   xlook hat          the box of Glumm's green hat as "LEFT TOP WIDTH HEIGHT"; exit 1
//                      when it is not on the screen
//   xlook box X Y      the box around a point that the light grey face colour ends,
//                      along the point's row and column, as "LEFT TOP WIDTH HEIGHT"
//   xlook cursor       the pointer shape: "WIDTHxHEIGHT HOTX,HOTY" and "scope" when it
//                      is the rifle scope at 32 x 32 or a whole multiple of it (white
//                      where its lines cross, clear at the top-left corner), else "other"
//   xlook pixel X Y... the colour at each point of the screen as "R G B", one a line
//   xlook region R G B the box of the longest runs of rows and columns with more than 40
//                      pixels of that colour, as "LEFT TOP WIDTH HEIGHT"; exit 1 when
//                      there are none (a window's face, not the pointer over something)
//   xlook unlike R G B the same for the pixels of every other colour (a window on a
//                      background of that colour); either with W H after the colour
//                      looks only at the top-left W x H of the screen
//   xlook count R G B  how many pixels of the screen have that colour
//   xlook runs R G B MIN  each unbroken row of at least MIN pixels of that colour, as
//                      "LEFT TOP LENGTH", one a line, from the top
//   xlook sum X Y W H  a checksum of the colours of that rectangle of the screen, to
//                      compare two pictures of the same pixels
//   xlook save X Y W H FILE  that rectangle of the screen into FILE, a binary PPM
//   xlook pointer FILE the X pointer's image into FILE (a PAM with alpha); prints its
//                      box on the screen as "LEFT TOP WIDTH HEIGHT"
//   xlook shows X Y FILE  whether the screen at X Y shows every opaque pixel of that
//                      image exactly, none blended with what is under it; prints
//                      "N of M differ", exit 1 when any does
//   xlook panel        a desktop panel along the bottom of the screen, 40 pixels high,
//                      in magenta, with its strut; it stays until it is killed
//   xlook managed      maps a small window and waits up to 5 s for the window manager
//                      to take it on (WM_STATE on it); exit 1 when it has not
//   xlook mute-clipboard  takes the clipboard, says "held" once it owns it and never
//                      answers a program that asks for its text; takes it back whenever
//                      another takes it, as clipboard managers do; stays until killed
// With XLOOK_PPM naming a binary PPM (P6) of 8 bits a channel, as grim writes one of a
// Wayland compositor's outputs, the modes that read pixels read that picture instead of
// the X screen, and no X display is needed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Grabbed {
    Display* display;
    XImage* image;
    int width;
    int height;
    // The picture read from XLOOK_PPM, 3 bytes a pixel, where there is no image.
    std::vector<unsigned char> rgb;
};

const char* PictureFile() {
    const char* file = std::getenv("XLOOK_PPM");
    return file && *file ? file : nullptr;
}

bool ReadPicture(const char* file, Grabbed& screen) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> screen.width >> screen.height >> maximum;
    if (!in || magic != "P6" || maximum != 255 || screen.width <= 0 || screen.height <= 0)
        return false;
    in.get();
    screen.image = nullptr;
    screen.rgb.resize(static_cast<std::size_t>(screen.width) *
                      static_cast<std::size_t>(screen.height) * 3);
    in.read(reinterpret_cast<char*>(screen.rgb.data()),
            static_cast<std::streamsize>(screen.rgb.size()));
    return static_cast<std::size_t>(in.gcount()) == screen.rgb.size();
}

void Release(Grabbed& screen) {
    if (screen.image)
        XDestroyImage(screen.image);
    screen.image = nullptr;
}

bool Grab(Display* display, Grabbed& screen) {
    if (const char* file = PictureFile())
        return ReadPicture(file, screen);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    screen = {display,
              XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
              attributes.width,
              attributes.height,
              {}};
    return screen.image != nullptr;
}

void Rgb(const Grabbed& screen, int x, int y, int& r, int& g, int& b) {
    if (!screen.image) {
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width) +
             static_cast<std::size_t>(x)) *
            3;
        r = screen.rgb[at];
        g = screen.rgb[at + 1];
        b = screen.rgb[at + 2];
        return;
    }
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
    Grabbed screen;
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
    Release(screen);
    if (count < 20)
        return 1;
    std::printf("%ld %ld\n", sumX / count, sumY / count);
    return 0;
}

int FindHat(Display* display) {
    Grabbed screen;
    if (!Grab(display, screen))
        return 2;
    int left = screen.width, top = screen.height, right = -1, bottom = -1;
    long count = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            int r, g, b;
            Rgb(screen, x, y, r, g, b);
            if (!IsHatGreen(r, g, b))
                continue;
            ++count;
            left = x < left ? x : left;
            right = x > right ? x : right;
            top = y < top ? y : top;
            bottom = y > bottom ? y : bottom;
        }
    }
    Release(screen);
    // The other figure has a few green pixels too; a hat has hundreds.
    if (count < 200)
        return 1;
    std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 0;
}

int FindBox(Display* display, int x, int y) {
    Grabbed screen;
    if (!Grab(display, screen))
        return 2;
    const auto face = [&screen](int px, int py) {
        int r, g, b;
        Rgb(screen, px, py, r, g, b);
        return r == 192 && g == 192 && b == 192;
    };
    int left = x, right = x, top = y, bottom = y;
    while (left > 0 && !face(left - 1, y))
        --left;
    while (right + 1 < screen.width && !face(right + 1, y))
        ++right;
    while (top > 0 && !face(x, top - 1))
        --top;
    while (bottom + 1 < screen.height && !face(x, bottom + 1))
        ++bottom;
    Release(screen);
    std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 0;
}

// More than a pointer's worth of pixels in a row or column counts.
constexpr int kLineCount = 40;

int FindRegion(Display* display, int red, int green, int blue, bool like, int width, int height,
               bool count = false) {
    Grabbed screen;
    if (!Grab(display, screen))
        return 2;
    screen.width = width > 0 && width < screen.width ? width : screen.width;
    screen.height = height > 0 && height < screen.height ? height : screen.height;
    std::vector<int> rows(static_cast<std::size_t>(screen.height));
    std::vector<int> columns(static_cast<std::size_t>(screen.width));
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            int r, g, b;
            Rgb(screen, x, y, r, g, b);
            if ((r == red && g == green && b == blue) == like) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
        }
    }
    Release(screen);
    if (count) {
        long all = 0;
        for (const int n : rows)
            all += n;
        std::printf("%ld\n", all);
        return 0;
    }
    // The longest run of such rows or columns: the pointer elsewhere is not part of it.
    const auto span = [](const std::vector<int>& counts, int& first, int& last) {
        first = -1;
        last = -1;
        int start = -1;
        for (std::size_t i = 0; i <= counts.size(); ++i) {
            const bool in = i < counts.size() && counts[i] > kLineCount;
            const int at = static_cast<int>(i);
            if (in && start < 0)
                start = at;
            if (!in && start >= 0) {
                if (at - start > last - first + 1 || first < 0) {
                    first = start;
                    last = at - 1;
                }
                start = -1;
            }
        }
        return first >= 0;
    };
    int left, right, top, bottom;
    if (!span(columns, left, right) || !span(rows, top, bottom))
        return 1;
    std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 0;
}

int PrintRuns(Display* display, int red, int green, int blue, int least) {
    Grabbed screen;
    if (!Grab(display, screen))
        return 2;
    for (int y = 0; y < screen.height; ++y) {
        int start = -1;
        for (int x = 0; x <= screen.width; ++x) {
            int r = -1, g = -1, b = -1;
            if (x < screen.width)
                Rgb(screen, x, y, r, g, b);
            const bool in = r == red && g == green && b == blue;
            if (in && start < 0)
                start = x;
            if (!in && start >= 0) {
                if (x - start >= least)
                    std::printf("%d %d %d\n", start, y, x - start);
                start = -1;
            }
        }
    }
    Release(screen);
    return 0;
}

// The part of the picture at x, y, or of the X screen there.
bool GrabRectangle(Display* display, int x, int y, int width, int height, Grabbed& part) {
    if (PictureFile()) {
        Grabbed whole;
        if (!Grab(display, whole) || x < 0 || y < 0 || x + width > whole.width ||
            y + height > whole.height)
            return false;
        part = {display, nullptr, width, height, {}};
        for (int row = 0; row < height; ++row) {
            const auto from = whole.rgb.begin() + ((y + row) * whole.width + x) * 3;
            part.rgb.insert(part.rgb.end(), from, from + width * 3);
        }
        return true;
    }
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    part = {display, image, width, height, {}};
    return image != nullptr;
}

int SumRectangle(Display* display, int x, int y, int width, int height) {
    Grabbed grabbed;
    if (!GrabRectangle(display, x, y, width, height, grabbed))
        return 2;
    std::uint64_t sum = 14695981039346656037ull;  // FNV-1a
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            int r, g, b;
            Rgb(grabbed, column, row, r, g, b);
            for (const int channel : {r, g, b})
                sum = (sum ^ static_cast<std::uint64_t>(channel)) * 1099511628211ull;
        }
    }
    Release(grabbed);
    std::printf("%016llx\n", static_cast<unsigned long long>(sum));
    return 0;
}

// The rectangle as a binary PPM file, for a person to look at.
int SaveRectangle(Display* display, int x, int y, int width, int height, const char* file) {
    Grabbed grabbed;
    if (!GrabRectangle(display, x, y, width, height, grabbed))
        return 2;
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            int r, g, b;
            Rgb(grabbed, column, row, r, g, b);
            out.put(static_cast<char>(r)).put(static_cast<char>(g)).put(static_cast<char>(b));
        }
    }
    Release(grabbed);
    return out ? 0 : 2;
}

// The pointer's image as the X server holds it, into FILE: a PAM of 8-bit red, green,
// blue and alpha, the colours multiplied by the alpha. Prints its box on the screen.
int SavePointer(Display* display, const char* file) {
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (!cursor)
        return 2;
    std::ofstream out(file, std::ios::binary);
    out << "P7\nWIDTH " << cursor->width << "\nHEIGHT " << cursor->height
        << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    const std::size_t count = static_cast<std::size_t>(cursor->width) * cursor->height;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned long argb = cursor->pixels[i];
        for (const int shift : {16, 8, 0, 24})
            out.put(static_cast<char>((argb >> shift) & 0xFF));
    }
    std::printf("%d %d %d %d\n", cursor->x - cursor->xhot, cursor->y - cursor->yhot, cursor->width,
                cursor->height);
    XFree(cursor);
    return out ? 0 : 2;
}

bool ReadPam(const char* file, int& width, int& height, std::vector<unsigned char>& rgba) {
    std::ifstream in(file, std::ios::binary);
    std::string word;
    width = height = 0;
    while (in >> word && word != "ENDHDR") {
        if (word == "WIDTH")
            in >> width;
        else if (word == "HEIGHT")
            in >> height;
    }
    if (!in || width <= 0 || height <= 0)
        return false;
    in.get();
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    in.read(reinterpret_cast<char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
    return static_cast<std::size_t>(in.gcount()) == rgba.size();
}

// Whether the screen at x, y shows every opaque pixel of the image in FILE (as "pointer"
// saves one) as it is: not blended with what is under it, not moved. Prints how many of
// them differ, of how many.
int ShowsImage(Display* display, int x, int y, const char* file) {
    int width, height;
    std::vector<unsigned char> rgba;
    if (!ReadPam(file, width, height, rgba))
        return 2;
    Grabbed grabbed;
    if (!GrabRectangle(display, x, y, width, height, grabbed))
        return 2;
    long opaque = 0;
    long differ = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned char* own = &rgba[static_cast<std::size_t>(row * width + column) * 4];
            if (own[3] != 255)
                continue;
            ++opaque;
            int r, g, b;
            Rgb(grabbed, column, row, r, g, b);
            differ += r != own[0] || g != own[1] || b != own[2];
        }
    }
    Release(grabbed);
    std::printf("%ld of %ld differ\n", differ, opaque);
    return opaque > 0 && differ == 0 ? 0 : 1;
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
    const int k = cursor->width / 32;
    const bool scope = k >= 1 && cursor->width == 32 * k && cursor->height == 32 * k &&
                       at(15 * k, 15 * k) == 0xFFFFFFFFul && (at(0, 0) >> 24) == 0;
    std::printf("%dx%d %d,%d %s\n", cursor->width, cursor->height, cursor->xhot, cursor->yhot,
                scope ? "scope" : "other");
    XFree(cursor);
    return 0;
}

int PrintPixels(Display* display, int count, char** points) {
    for (int i = 0; i + 1 < count; i += 2) {
        Grabbed grabbed;
        if (!GrabRectangle(display, std::atoi(points[i]), std::atoi(points[i + 1]), 1, 1, grabbed))
            return 2;
        int r, g, b;
        Rgb(grabbed, 0, 0, r, g, b);
        Release(grabbed);
        std::printf("%d %d %d\n", r, g, b);
    }
    return 0;
}

double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A window manager sets WM_STATE on every window it has taken on, whatever else it does.
int ProbeManaged(Display* display) {
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XSelectInput(display, probe, PropertyChangeMask);
    XStoreName(display, probe, "xlook probe");
    XMapWindow(display, probe);
    XFlush(display);
    const Atom state = XInternAtom(display, "WM_STATE", False);
    const double end = Seconds() + 5;
    bool managed = false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (!managed && Seconds() < end) {
        if (XPending(display) == 0) {
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        managed = event.type == PropertyNotify && event.xproperty.atom == state &&
                  event.xproperty.state == PropertyNewValue;
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return managed ? 0 : 1;
}

int Panel(Display* display) {
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    constexpr int kHeight = 40;
    const Window panel =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, height - kHeight,
                            static_cast<unsigned>(width), kHeight, 0, 0, 0xFF00FFul);
    Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each along its edge.
    long strut[12] = {0, 0, 0, kHeight, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(strut), 12);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 4);
    // Where it asks to be: a window manager keeps a panel's own place.
    XSizeHints place{};
    place.flags = USPosition | PPosition | USSize | PSize;
    place.x = 0;
    place.y = height - kHeight;
    place.width = width;
    place.height = kHeight;
    XSetWMNormalHints(display, panel, &place);
    XSelectInput(display, panel, StructureNotifyMask);
    XMapRaised(display, panel);
    XFlush(display);
    // A window manager that places it elsewhere all the same (xfwm4 does, now and then,
    // when it has just started) is asked again, as a desktop's own panel asks.
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ConfigureNotify)
            continue;
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display, panel, RootWindow(display, screen), 0, 0, &x, &y, &child);
        if (x != 0 || y != height - kHeight) {
            XMoveWindow(display, panel, 0, height - kHeight);
            XFlush(display);
        }
    }
}

int HoldClipboardMute(Display* display) {
    const Window owner =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, owner, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != owner)
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    // Every request for the text goes unanswered.
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear)
            XSetSelectionOwner(display, clipboard, owner, CurrentTime);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = PictureFile() ? nullptr : XOpenDisplay(nullptr);
    if ((!display && !PictureFile()) || argc < 2)
        return 2;
    int status = 2;
    const bool like = std::strcmp(argv[1], "region") == 0;
    if (std::strcmp(argv[1], "count") == 0 && argc == 5)
        status = FindRegion(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                            true, 0, 0, true);
    else if ((like || std::strcmp(argv[1], "unlike") == 0) && (argc == 5 || argc == 7))
        status =
            FindRegion(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), like,
                       argc == 7 ? std::atoi(argv[5]) : 0, argc == 7 ? std::atoi(argv[6]) : 0);
    else if (std::strcmp(argv[1], "runs") == 0 && argc == 6)
        status = PrintRuns(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                           std::atoi(argv[5]));
    else if (std::strcmp(argv[1], "sum") == 0 && argc == 6)
        status = SumRectangle(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                              std::atoi(argv[5]));
    else if (std::strcmp(argv[1], "glumm") == 0)
        status = FindGlumm(display);
    else if (std::strcmp(argv[1], "hat") == 0)
        status = FindHat(display);
    else if (std::strcmp(argv[1], "box") == 0 && argc == 4)
        status = FindBox(display, std::atoi(argv[2]), std::atoi(argv[3]));
    else if (std::strcmp(argv[1], "save") == 0 && argc == 7)
        status = SaveRectangle(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                               std::atoi(argv[5]), argv[6]);
    else if (std::strcmp(argv[1], "pointer") == 0 && display && argc == 3)
        status = SavePointer(display, argv[2]);
    else if (std::strcmp(argv[1], "shows") == 0 && argc == 5)
        status = ShowsImage(display, std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    else if (std::strcmp(argv[1], "cursor") == 0 && display)
        status = DescribeCursor(display);
    else if (std::strcmp(argv[1], "pixel") == 0 && argc >= 4 && argc % 2 == 0)
        status = PrintPixels(display, argc - 2, argv + 2);
    else if (std::strcmp(argv[1], "managed") == 0 && display)
        status = ProbeManaged(display);
    else if (std::strcmp(argv[1], "panel") == 0 && display)
        status = Panel(display);
    else if (std::strcmp(argv[1], "mute-clipboard") == 0 && display)
        status = HoldClipboardMute(display);
    if (display)
        XCloseDisplay(display);
    return status;
}

// Start to the first picture on the screen, told by the X server itself: the moment a
// new top-level window is mapped (MapNotify) and the moment its pixels have all been
// drawn once (DAMAGE events covering the whole window). Runs two programs in turns on
// the display in DISPLAY, which must have no other client making windows, and prints
// the medians and their ratio. Polling from outside (xdotool) would add its own
// tens of milliseconds to both sides. Each program runs in a process group of its own,
// which is ended after each run, and when this benchmark ends, is interrupted or over
// its time (a minute a run): a program that starts others leaves none behind.
// Usage: bench_splash_on_screen RUNS PROGRAM YARDSTICK
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A run's limit: a loaded machine can take seconds to start a program.
constexpr double kRunLimitMs = 60000;

// The process group of the program being measured, for the signal handler.
volatile sig_atomic_t running = 0;

void EndRunning(int) {
    if (running > 0)
        kill(-static_cast<pid_t>(running), SIGKILL);
    _exit(1);
}

void EndRunningOnSignals(unsigned seconds) {
    struct sigaction action {};
    action.sa_handler = EndRunning;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGALRM})
        sigaction(signal, &action, nullptr);
    // A watchdog over the whole benchmark, should the X server stop answering.
    alarm(seconds);
}

// The DAMAGE extension's request number, for the error handler.
int damageRequest = 0;

// A window that is input only (SDL and Xlib make some) cannot be drawn, and one may be
// gone before it is watched: its damage is refused, then unknown when it is destroyed.
// Neither is an error of the measure (a splash left unwatched would end the run over its
// limit); anything else is.
int OnXError(Display* display, XErrorEvent* error) {
    if (error->request_code == damageRequest)
        return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
    std::exit(1);
}

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// What has been drawn of one window since it was mapped, pixel by pixel.
struct Drawn {
    int width = 0;
    int height = 0;
    bool mapped = false;
    std::vector<bool> pixels;
    long left = 0;

    void Map(int w, int h) {
        mapped = true;
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
        left = static_cast<long>(w) * h;
    }
    void Add(const XRectangle& r) {
        const int x1 = std::min<int>(width, r.x + r.width);
        const int y1 = std::min<int>(height, r.y + r.height);
        for (int y = std::max<int>(0, r.y); y < y1; ++y) {
            for (int x = std::max<int>(0, r.x); x < x1; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                if (!pixels[at]) {
                    pixels[at] = true;
                    --left;
                }
            }
        }
    }
};

struct Run {
    double mapMs = 0;
    double paintMs = 0;
};

class Watcher {
  public:
    Watcher() : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            return;
        int error = 0;
        int firstEvent = 0;
        int firstError = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error) ||
            !XQueryExtension(display_, "DAMAGE", &damageRequest, &firstEvent, &firstError)) {
            XCloseDisplay(display_);
            display_ = nullptr;
            return;
        }
        XSetErrorHandler(OnXError);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~Watcher() {
        if (display_)
            XCloseDisplay(display_);
    }
    bool Ready() const { return display_ != nullptr; }

    // Starts `program` and waits until one of its windows has been mapped and wholly
    // drawn; then ends it and all it started. False when it ended or took over the limit.
    bool Measure(const char* program, Run& run) {
        Drain();
        const auto t0 = Clock::now();
        const pid_t parent = getpid();
        const pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(127);
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        // Both sides set the group, so that it exists before either goes on.
        setpgid(child, child);
        running = child;
        const bool done = Watch(t0, run);
        End(child);
        running = 0;
        return done;
    }

  private:
    bool Watch(Clock::time_point t0, Run& run) {
        std::map<Window, Drawn> windows;
        std::map<Window, Damage> damages;
        bool done = false;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        while (!done && MsSince(t0) < kRunLimitMs) {
            if (XPending(display_) == 0) {
                poll(&fd, 1, 100);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify &&
                event.xcreatewindow.parent == DefaultRootWindow(display_)) {
                // Watched from its creation, so that no paint right after the map is lost.
                const Window w = event.xcreatewindow.window;
                damages[w] = XDamageCreate(display_, w, XDamageReportRawRectangles);
                windows[w];
            } else if (event.type == MapNotify && windows.count(event.xmap.window) != 0) {
                XWindowAttributes attributes{};
                XGetWindowAttributes(display_, event.xmap.window, &attributes);
                windows[event.xmap.window].Map(attributes.width, attributes.height);
                if (run.mapMs == 0)
                    run.mapMs = MsSince(t0);
            } else if (event.type == damageEvent_ + XDamageNotify) {
                const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(event);
                auto it = windows.find(damage.drawable);
                if (it == windows.end() || !it->second.mapped)
                    continue;
                it->second.Add(damage.area);
                if (it->second.left == 0) {
                    run.paintMs = MsSince(t0);
                    done = true;
                }
            }
        }
        for (auto& [window, damage] : damages)
            XDamageDestroy(display_, damage);
        XSync(display_, False);
        Drain();
        return done;
    }
    void Drain() {
        XSync(display_, False);
        while (XPending(display_) != 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }
    static void End(pid_t child) {
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    Display* display_ = nullptr;
    int damageEvent_ = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string List(const std::vector<double>& values) {
    std::string text;
    char number[32];
    for (double v : values) {
        std::snprintf(number, sizeof number, "%s%.1f", text.empty() ? "" : " ", v);
        text += number;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM YARDSTICK\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    EndRunningOnSignals(
        static_cast<unsigned>(runs) * 2 * static_cast<unsigned>(kRunLimitMs / 1000) + 60);
    Watcher watcher;
    if (!watcher.Ready()) {
        std::fprintf(stderr, "no X display with the DAMAGE extension\n");
        return 1;
    }
    std::vector<double> map[2];
    std::vector<double> paint[2];
    // In turns, so that both see the same machine.
    for (int i = 0; i < runs; ++i) {
        for (int side = 0; side < 2; ++side) {
            Run run;
            if (!watcher.Measure(argv[2 + side], run)) {
                std::fprintf(stderr, "%s showed no whole window within %.0f s\n", argv[2 + side],
                             kRunLimitMs / 1000);
                return 1;
            }
            map[side].push_back(run.mapMs);
            paint[side].push_back(run.paintMs);
        }
    }
    const char* names[2] = {"program", "yardstick"};
    for (int side = 0; side < 2; ++side) {
        std::printf("%s: mapped %.1f ms, drawn %.1f ms (medians of %d; drawn: %s)\n", names[side],
                    Median(map[side]), Median(paint[side]), runs, List(paint[side]).c_str());
    }
    std::printf("start to the picture on the screen: ratio %.2f (goal <= 1.1)\n",
                Median(paint[0]) / Median(paint[1]));
    return 0;
}

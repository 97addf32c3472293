// What the player waits for on the screen, on the real display (X11: run by
// bench/drawing.sh under Xvfb at 1920 x 1080 and at 3840 x 2160), each beside bare SDL
// doing the least the same job needs:
//  - a full repaint and present of the screen-sized field (goal: at most 1.2 times a
//    bare fill, blit and update of the whole window surface);
//  - a figure appearing: from the moment its timer falls due to its pixels on the screen
//    (goal: at most 1.2 times bare, and under 1 ms).
// Like with like: each window is measured while it is in front (the X server skips the
// copy to a covered window), both sides fill alike, and a second bare window measured
// the same way gives the control, which must come out at 1.0. With --server-pid=PID the
// X server's own CPU per frame is read from /proc as well.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "assets/PictureResource.h"
#include "bench/BenchField.h"
#include "bench/BenchSystem.h"
#include "bench/bare/BareSdl.h"
#include "w/app/WMessageQueue.h"
#include "w/app/WTimer.h"
#include "w/media/WBitmap.h"

namespace {

constexpr int kRounds = 5;

struct Stats {
    std::vector<double> ms;
    double Median() {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[ms.size() / 2];
    }
    double Percentile(double p) {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0
                          : ms[static_cast<std::size_t>(p * static_cast<double>(ms.size() - 1))];
    }
};

// The CPU time the X server has used, from /proc/PID/stat; 0 without a PID.
class ServerCpu {
  public:
    explicit ServerCpu(int pid) : pid_(pid) {}
    bool Known() const { return pid_ > 0; }
    double Ms() const {
        if (pid_ <= 0)
            return 0;
        const std::string path = "/proc/" + std::to_string(pid_) + "/stat";
        std::FILE* file = std::fopen(path.c_str(), "r");
        if (!file)
            return 0;
        char line[1024] = {};
        const bool read = std::fgets(line, sizeof line, file) != nullptr;
        std::fclose(file);
        const char* after = read ? std::strrchr(line, ')') : nullptr;
        if (!after)
            return 0;
        // Fields 14 and 15, utime and stime, are the 12th and 13th after the name.
        unsigned long long utime = 0;
        unsigned long long stime = 0;
        std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                    &stime);
        return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(Hz());
    }

  private:
    static long Hz() { return sysconf(_SC_CLK_TCK); }
    int pid_;
};

// One window measured: how it is put in front, one measured job, and what it cost.
struct Side {
    Side(const char* sideName, std::function<void()> bringToFront)
        : name(sideName), raise(std::move(bringToFront)) {}
    const char* name;
    std::function<void()> raise;
    Stats ms{};
    double serverMs = 0;
    int count = 0;
};

// Each side in front for a block of jobs, in turns, so that all see the same machine.
// `block(side, count, into)` does a side's job `count` times, timing each into `into`
// unless that is null (the few jobs that settle the window after its raise).
using Block = std::function<void(Side&, int count, Stats* into)>;

void InTurns(std::vector<Side*> sides, const ServerCpu& server, int perBlock, const Block& block) {
    for (int round = 0; round < kRounds; ++round) {
        for (Side* side : sides) {
            side->raise();
            block(*side, 5, nullptr);
            const double server0 = server.Ms();
            block(*side, perBlock, &side->ms);
            side->serverMs += server.Ms() - server0;
            side->count += perBlock;
        }
    }
}

void Report(const char* what, std::vector<Side*> sides, const ServerCpu& server) {
    const double bare = sides[1]->ms.Median();
    std::printf("%s:\n", what);
    for (Side* side : sides) {
        const double median = side->ms.Median();
        std::printf("  %-10s %.3f ms (90th %.3f), ratio to bare %.2f", side->name, median,
                    side->ms.Percentile(0.9), median / bare);
        if (server.Known() && side->count > 0)
            std::printf(", X server %.3f ms of CPU each", side->serverMs / side->count);
        std::printf("\n");
    }
}

void Timed(int count, Stats* into, const std::function<void()>& job) {
    for (int i = 0; i < count; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        job();
        if (into)
            into->ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
    }
}

// The field's own way: a timer falls due, its handler hides the figure and shows it at a
// new place, and the loop paints and presents what changed.
struct Appearing {
    Appearing(BenchSystem& s, BenchField& f, WRect screen) : system(s), field(f), area(screen) {}
    BenchSystem& system;
    BenchField& field;
    WRect area;
    WTimer timer;
    std::mt19937 random{7};
    std::uint64_t dueMs = 0;
    bool waiting = false;
    int left = 0;
    Stats* stats = nullptr;

    bool Tick(WObject*, WEventData*) {
        field.figure.Hide();
        field.figure.SetLeft(static_cast<int>(random() % static_cast<unsigned>(area.w - 220)));
        field.figure.SetTop(static_cast<int>(random() % static_cast<unsigned>(area.h - 230)));
        field.figure.Show();
        waiting = true;
        return false;
    }
    void Presented() {
        if (!waiting)
            return;
        waiting = false;
        if (stats)
            stats->ms.push_back(Ms(std::chrono::steady_clock::now() - system.Time().At(dueMs)));
        if (--left == 0) {
            timer.Stop();
            WMessageQueue::Current()->PostQuit(0);
            return;
        }
        Restart();
    }
    void Restart() {
        const std::uint32_t interval = 15 + static_cast<std::uint32_t>(random() % 20);
        dueMs = system.Clock().NowMs() + interval;
        timer.Start(interval);
    }
    void Run(Stats* into, int count) {
        stats = into;
        left = count;
        Restart();
        WMessageQueue::Current()->Run(nullptr);
    }
};

void BareAppear(BareWindow& bare, WRect area, std::mt19937& random, Stats* stats, int count) {
    for (int i = 0; i < count; ++i) {
        const auto due =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(15 + random() % 20);
        const int x = static_cast<int>(random() % static_cast<unsigned>(area.w - 220));
        const int y = static_cast<int>(random() % static_cast<unsigned>(area.h - 230));
        bare.MoveAt(due, x, y);
        if (stats)
            stats->ms.push_back(Ms(std::chrono::steady_clock::now() - due));
    }
}

int ServerPid(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--server-pid=", 13) == 0)
            return std::atoi(argv[i] + 13);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const ServerCpu server(ServerPid(argc, argv));
    BenchSystem system;
    if (!system.Display()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    RunBench(system, [&] {
        const WRect screen = system.Display()->ScreenBounds();
        std::printf("screen %d x %d\n", screen.w, screen.h);
        BenchField field;
        field.Open();
        field.PaintNow();
        WBitmap picture;
        LoadPictureResource("H1", picture);
        BareWindow bareA(picture, screen.w, screen.h);
        BareWindow bareB(picture, screen.w, screen.h);
        bareA.FullFrame();
        bareB.FullFrame();

        Side layer{"layer", [&] { field.BringToFront(); }};
        Side bare{"bare SDL", [&] { bareA.Raise(); }};
        Side control{"bare again", [&] { bareB.Raise(); }};
        InTurns({&layer, &bare, &control}, server, 80, [&](Side& side, int count, Stats* into) {
            if (&side == &layer) {
                Timed(count, into, [&] {
                    field.Invalidate();
                    field.PaintNow();
                });
            } else {
                BareWindow& window = &side == &bare ? bareA : bareB;
                Timed(count, into, [&] { window.FullFrame(); });
            }
        });
        Report("full repaint and present (goal: layer <= 1.2 x bare, control 1.0)",
               {&layer, &bare, &control}, server);

        Side layerAppear{"layer", layer.raise};
        Side bareAppear{"bare SDL", bare.raise};
        Side controlAppear{"bare again", control.raise};
        Appearing appearing(system, field, screen);
        appearing.timer.TimerEvent.Attach(&appearing, &Appearing::Tick);
        system.OnPresented([&] { appearing.Presented(); });
        std::mt19937 random{7};
        InTurns({&layerAppear, &bareAppear, &controlAppear}, server, 40,
                [&](Side& side, int count, Stats* into) {
                    if (&side == &layerAppear) {
                        appearing.Run(into, count);
                    } else {
                        BareWindow& window = &side == &bareAppear ? bareA : bareB;
                        BareAppear(window, screen, random, into, count);
                    }
                });
        system.OnPresented({});
        Report(
            "a figure appears, timer due to pixels on the screen (goal: layer <= 1.2 x bare "
            "and under 1 ms, control 1.0)",
            {&layerAppear, &bareAppear, &controlAppear}, server);
    });
    return 0;
}

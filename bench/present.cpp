// What the player waits for on the screen, on the real display (X11; run under Xvfb with
// a 1920 x 1080 x 24 screen), each beside bare SDL doing the least the same job needs:
//  - a full repaint and present of the 1920 x 1080 field (goal: at most 1.2 times a bare
//    fill, blit and update of the whole window surface);
//  - a figure appearing: from the moment its timer falls due to its pixels on the screen
//    (goal: under 1 ms).
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "assets/PictureResource.h"
#include "bench/BenchField.h"
#include "bench/BenchSystem.h"
#include "bench/bare/BareSdl.h"
#include "w/app/WMessageQueue.h"
#include "w/app/WTimer.h"
#include "w/media/WBitmap.h"

namespace {

struct Stats {
    std::vector<double> ms;
    double Median() {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[ms.size() / 2];
    }
    double Worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double Percentile(double p) {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0
                          : ms[static_cast<std::size_t>(p * static_cast<double>(ms.size() - 1))];
    }
};

void FullRepaint(BenchField& field, BareWindow& bare) {
    Stats layer;
    Stats sdl;
    for (int i = 0; i < 400; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        field.Invalidate();
        field.PaintNow();
        auto t1 = std::chrono::steady_clock::now();
        bare.FullFrame();
        auto t2 = std::chrono::steady_clock::now();
        if (i >= 20) {
            layer.ms.push_back(Ms(t1 - t0));
            sdl.ms.push_back(Ms(t2 - t1));
        }
    }
    const double l = layer.Median();
    const double b = sdl.Median();
    std::printf(
        "full repaint and present, 1920 x 1080: layer %.3f ms, bare SDL %.3f ms, "
        "ratio %.2f (goal <= 1.2)\n",
        l, b, l / b);
}

// The field's own way: a timer falls due, its handler hides the figure and shows it at a
// new place, and the loop paints and presents what changed.
struct Appearing {
    Appearing(BenchSystem& s, BenchField& f) : system(s), field(f) {}
    BenchSystem& system;
    BenchField& field;
    WTimer timer;
    std::mt19937 random{7};
    std::uint64_t dueMs = 0;
    bool waiting = false;
    int left = 0;
    Stats stats;

    bool Tick(WObject*, WEventData*) {
        field.figure.Hide();
        field.figure.SetLeft(static_cast<int>(random() % 1700));
        field.figure.SetTop(static_cast<int>(random() % 850));
        field.figure.Show();
        waiting = true;
        return false;
    }
    void Presented() {
        if (!waiting)
            return;
        waiting = false;
        stats.ms.push_back(Ms(std::chrono::steady_clock::now() - system.Time().At(dueMs)));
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
};

double BareAppear(BareWindow& bare, int count) {
    std::mt19937 random{7};
    Stats stats;
    for (int i = 0; i < count; ++i) {
        const auto due =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(15 + random() % 20);
        bare.MoveAt(due, static_cast<int>(random() % 1700), static_cast<int>(random() % 850));
        stats.ms.push_back(Ms(std::chrono::steady_clock::now() - due));
    }
    return stats.Median();
}

}  // namespace

int main() {
    BenchSystem system;
    if (!system.Display()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    RunBench(system, [&] {
        BenchField field;
        field.Open();
        field.PaintNow();
        WBitmap picture;
        LoadPictureResource("H1", picture);
        BareWindow bare(picture);
        FullRepaint(field, bare);

        Appearing appearing(system, field);
        appearing.timer.TimerEvent.Attach(&appearing, &Appearing::Tick);
        appearing.left = 200;
        system.OnPresented([&] { appearing.Presented(); });
        appearing.Restart();
        WMessageQueue::Current()->Run(nullptr);
        system.OnPresented({});
        const double layer = appearing.stats.Median();
        const double sdl = BareAppear(bare, 200);
        std::printf(
            "figure appears, timer due to pixels on screen: layer %.3f ms (90th %.3f, "
            "worst %.3f), bare SDL %.3f ms, ratio %.2f (goal < 1 ms)\n",
            layer, appearing.stats.Percentile(0.9), appearing.stats.Worst(), sdl, layer / sdl);
    });
    return 0;
}

// How late a timer's handler runs after the timer fell due, on the real clock and the
// platform's own waiting (budget: under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "w/app/WClock.h"
#include "w/app/WMessageQueue.h"
#include "w/app/WTimer.h"
#include "w/platform/WPlatform.h"
#include "w/platform/sdl/WSdlEvents.h"
#include "w/window/WDisplay.h"

namespace {

struct Probe {
    WClock* clock;
    WMessageQueue* queue;
    std::uint64_t due = 0;
    std::uint64_t worst = 0;
    std::uint64_t total = 0;
    int ticks = 0;
    int wanted = 0;
    bool Tick(WObject*, WEventData*) {
        // The queue sets the next due time when it checks, a moment before this handler
        // reads the clock; across a millisecond boundary that reads as one early.
        const std::uint64_t now = clock->NowMs();
        const std::uint64_t late = now > due ? now - due : 0;
        worst = std::max(worst, late);
        total += late;
        due = now + 20;
        if (++ticks == wanted)
            queue->PostQuit(0);
        return false;
    }
};

void TimerLateness(benchmark::State& state) {
    auto display = WOpenDisplay("");
    WRealClock clock;
    WSdlEvents events(clock, nullptr);
    WMessageQueue queue(clock, events);
    for (auto _ : state) {
        Probe probe{&clock, &queue};
        probe.wanted = 50;
        WTimer timer;
        timer.TimerEvent.Attach(&probe, &Probe::Tick);
        probe.due = clock.NowMs() + 20;
        timer.Start(20);
        queue.Run(nullptr);
        state.counters["mean_late_ms"] = static_cast<double>(probe.total) / probe.ticks;
        state.counters["worst_late_ms"] = static_cast<double>(probe.worst);
    }
}
BENCHMARK(TimerLateness)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Sound as the player meets it, on SDL's disk audio driver writing into a pipe, so that
// the moment a sample reaches the device shows without sound hardware:
//  - a click on the figure to the first sample of its shot sound handed to the device
//    (goal: under 10 ms), also after a long silence, beside bare SDL starting a tone;
//  - the longest a call into the sound output takes on the UI thread while the device
//    plays, closes and opens again (goal: under 2 ms), beside what closing and
//    opening the device costs the thread that does it in bare SDL.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets/PlayResourceSound.h"
#include "bench/BenchField.h"
#include "bench/BenchSystem.h"
#include "bench/FirstSample.h"
#include "bench/Shooter.h"
#include "bench/bare/BareSdl.h"
#include "w/app/WMessageQueue.h"
#include "w/app/WTimer.h"

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Runs the loop for `ms`.
void RunFor(std::uint32_t ms) {
    WTimer end;
    struct Ender {
        bool Fire(WObject*, WEventData*) {
            WMessageQueue::Current()->PostQuit(0);
            return false;
        }
    } ender;
    end.TimerEvent.Attach(&ender, &Ender::Fire);
    end.Start(ms);
    WMessageQueue::Current()->Run(nullptr);
}

}  // namespace

int main() {
    FirstSample first;
    double open = 0;
    double afterSilence = 0;
    double worstOpen = 0;
    double stallMs = 0;
    {
        BenchSystem system;
        if (!system.Display() || !system.Audio().HasOutputDevice()) {
            std::fprintf(stderr, "no display or no disk audio\n");
            return 1;
        }
        RunBench(system, [&] {
            {
                // Shots 300 ms apart find the device still open; after 8 s of silence it
                // has closed and opens for the shot.
                BenchField field;
                field.Open(true);
                Shooter shooter(field, first.Heard(),
                                {500, 300, 300, 300, 300, 300, 300, 300, 8000});
                shooter.Run();
                std::vector<double> latencies;
                for (const Shooter::Shot& shot : shooter.Shots())
                    latencies.push_back(shot.firstMs);
                afterSilence = latencies.back();
                latencies.pop_back();
                open = Median(latencies);
                worstOpen = Worst(latencies);
            }
            // The device's day on the UI thread: sounds now and then, closing after the
            // silence, opened by a sound, closing again.
            system.ResetAudioWorst();
            {
                BenchField field;
                field.Open(true);
                for (int i = 0; i < 6; ++i) {
                    PlayResourceSound(i % 2 ? "HALLO" : "BUH", SND_RESOURCE | SND_ASYNC, nullptr);
                    RunFor(400);
                }
            }
            RunFor(1500);
            PlayResourceSound("KUCK", SND_RESOURCE | SND_ASYNC, nullptr);
            RunFor(1500);
            stallMs = system.AudioWorstMs();
        });
    }
    std::vector<double> bare;
    double bareClose = 0;
    double bareOpen = 0;
    {
        BareAudio audio;
        if (!audio.IsOpen()) {
            std::fprintf(stderr, "no disk audio for the bare device\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int i = 0; i < 9; ++i) {
            first.Arm();
            const auto t0 = std::chrono::steady_clock::now();
            audio.Play();
            bare.push_back(first.MsSince(t0));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        bareClose = audio.CloseMs();
        bareOpen = audio.OpenMs();
    }
    const double b = Median(bare);
    std::printf(
        "click to first sample handed to the device: layer %.2f ms (worst %.2f), "
        "bare SDL %.2f ms, ratio %.2f (goal < 10 ms)\n",
        open, worstOpen, b, open / b);
    std::printf("  after 8 s of silence, the device opening for the shot: %.2f ms\n", afterSilence);
    std::printf(
        "longest UI-thread call into the sound while it plays, closes and opens: layer "
        "%.2f ms, bare SDL close %.2f ms + open %.2f ms on the caller, ratio %.2f "
        "(goal < 2 ms)\n",
        stallMs, bareClose, bareOpen, stallMs / (bareClose + bareOpen));
    return 0;
}

// Sound on the sound server that desktops run: a private PulseAudio server with a null
// sink, started here, and the program's real sound path into it.
//  - A whole 30-second game, played by a bench that shoots every second figure: the CPU
//    and the wake-ups a second of the game and of the server, beside bare SDL playing the
//    same sounds at the same times, each on a device opened at the sound's own rate only
//    while it sounds; each again on SDL's dummy driver, so that what the sound itself
//    costs each side is compared too, and bare SDL against itself (goal: within 1.5 x
//    bare). Each part runs in a process of its own (bench/SoundCost.h).
//  - A click on a figure to the first sample of its shot at the server's monitor source
//    (goal: median under 10 ms, 99th percentile under 20 ms), after short pauses and
//    after 8 s of silence; and the synchronous shot's return against its last sample at
//    the monitor (goal: median under 20 ms, 99th percentile under 40 ms).
//  - The splash's sounds: from the shot's last sample to the cry's first at the monitor,
//    where the splash waits 500 ms between them.
// The monitor is recorded only for the latency parts: the recording keeps the server
// awake, so it would count in the CPU. Run on an X server (Xvfb with a 1920 x 1080 x 24
// screen); needs pulseaudio and parec.
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

#include "assets/PlayResourceSound.h"
#include "bench/BenchField.h"
#include "bench/BenchSystem.h"
#include "bench/PulseServer.h"
#include "bench/Shooter.h"
#include "bench/SoundCost.h"
#include "bench/bare/BareSdl.h"
#include "w/app/WMessageQueue.h"
#include "w/app/WSystemTime.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"
#include "w/media/WWave.h"

namespace {

double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

// Pauses after the end of one shot before the next click: the device still open, just
// closed, long closed; every tenth after 8 s of silence.
std::vector<std::uint32_t> Pauses(int shots) {
    static constexpr std::uint32_t kCycle[] = {150, 300, 450, 550, 800, 1200, 2000, 250, 650};
    std::vector<std::uint32_t> pauses;
    for (int i = 0; i < shots; ++i)
        pauses.push_back(i % 10 == 9 ? 8000 : kCycle[static_cast<std::size_t>(i) % 9]);
    return pauses;
}

void ServerIdle(PulseServer& server) {
    const PulseServer::Usage before = server.Now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const PulseServer::Usage after = server.Now();
    std::printf("the server alone, nothing playing: %.3f %% of a core, %.1f wake-ups/s\n",
                (after.cpuSeconds - before.cpuSeconds) / 5 * 100,
                static_cast<double>(after.wakeUps - before.wakeUps) / 5);
}

// Where a sound's first and last loud samples lie in it, in milliseconds from its start
// and to its end: the monitor hears a sound from its first loud sample to its last.
struct Loudness {
    double leadMs = 0;
    double tailMs = 0;
};

Loudness LoudnessOf(const char* name) {
    WWave wave;
    Loudness loudness;
    if (!ParseWave(WModule::Program().Find(WResourceType::Wave, name), wave) ||
        wave.samples.empty())
        return loudness;
    const auto loud = [](std::int16_t s) { return s > 64 || s < -64; };
    const auto first = std::find_if(wave.samples.begin(), wave.samples.end(), loud);
    const auto last = std::find_if(wave.samples.rbegin(), wave.samples.rend(), loud);
    const double perSample = 1000.0 / wave.rate / wave.channels;
    loudness.leadMs = static_cast<double>(first - wave.samples.begin()) * perSample;
    loudness.tailMs = static_cast<double>(last - wave.samples.rbegin()) * perSample;
    return loudness;
}

double MsBetween(std::int64_t fromNs, std::chrono::steady_clock::time_point to) {
    const std::int64_t toNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(to.time_since_epoch()).count();
    return static_cast<double>(toNs - fromNs) / 1e6;
}

void Latency(BenchSystem& system, PulseServer& server, int shots) {
    MonitorRecorder monitor(server);
    monitor.WaitUntilRecording();
    const std::vector<std::uint32_t> pauses = Pauses(shots);
    std::vector<double> latencies;
    std::vector<double> blocked;
    std::vector<double> lateAtEnd;
    RunBench(system, [&] {
        const Loudness peng = LoudnessOf("PENG");
        BenchField field;
        field.Open(true);
        // The monitor hands on the shot's last samples a little after the server played
        // them: the end is read once they are surely in.
        Shooter shooter(field, monitor.Heard(), pauses, [&](const Shooter::Shot& shot) {
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            const std::int64_t lastNs = monitor.Heard().LastLoudNs();
            lateAtEnd.push_back(MsBetween(lastNs, shot.returned) - peng.tailMs);
        });
        shooter.Run();
        for (const Shooter::Shot& shot : shooter.Shots()) {
            latencies.push_back(shot.firstMs);
            blocked.push_back(Ms(shot.returned - shot.clicked));
        }
    });
    std::vector<double> shortPause;
    std::vector<double> afterSilence;
    int missed = 0;
    for (std::size_t i = 0; i < latencies.size(); ++i) {
        if (latencies[i] < 0) {
            ++missed;
            continue;
        }
        (pauses[i] == 8000 ? afterSilence : shortPause).push_back(latencies[i]);
    }
    std::vector<double> all = shortPause;
    all.insert(all.end(), afterSilence.begin(), afterSilence.end());
    std::printf(
        "click to first sample at the server's monitor, %zu shots: median %.2f ms, 99th "
        "percentile %.2f ms, worst %.2f ms (goal < 10 ms, p99 < 20 ms)%s\n",
        all.size(), Percentile(all, 0.5), Percentile(all, 0.99), Percentile(all, 1.0),
        missed ? ", some never heard" : "");
    std::printf(
        "  after 0.15-2 s: median %.2f ms, p99 %.2f ms; after 8 s of silence (%zu): "
        "median %.2f ms, worst %.2f ms\n",
        Percentile(shortPause, 0.5), Percentile(shortPause, 0.99), afterSilence.size(),
        Percentile(afterSilence, 0.5), Percentile(afterSilence, 1.0));
    std::printf(
        "the synchronous shot (450 ms) returns after its last sample at the monitor: median "
        "%.1f ms, 99th percentile %.1f ms, earliest %.1f ms (goal < 20 ms, p99 < 40 ms; "
        "negative: before it)\n",
        Percentile(lateAtEnd, 0.5), Percentile(lateAtEnd, 0.99), Percentile(lateAtEnd, 0));
    std::printf("  click to the shot's return: median %.0f ms, worst %.0f ms\n",
                Percentile(blocked, 0.5), Percentile(blocked, 1.0));
}

// The splash's sounds as its timer plays them, `times` times: the shot, the 500 ms wait,
// the cry. The pause is from the shot's last sample at the monitor to the cry's first.
void SplashPause(BenchSystem& system, PulseServer& server, int times) {
    MonitorRecorder monitor(server);
    monitor.WaitUntilRecording();
    std::vector<double> pauses;
    RunBench(system, [&] {
        const Loudness peng = LoudnessOf("PENG");
        const Loudness aua = LoudnessOf("AUA");
        for (int i = 0; i < times; ++i) {
            PlayResourceSound("PENG", SND_RESOURCE | SND_SYNC, nullptr);
            WBlockingWait(500);
            const std::int64_t pengEndNs = monitor.Heard().LastLoudNs();
            monitor.Arm();
            const auto t0 = std::chrono::steady_clock::now();
            PlayResourceSound("AUA", SND_RESOURCE | SND_SYNC, nullptr);
            const double first = monitor.MsSince(t0);
            if (first >= 0)
                pauses.push_back(MsBetween(pengEndNs, t0) + first - peng.tailMs - aua.leadMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
    });
    std::printf(
        "the splash's pause, the shot's last sample to the cry's first at the monitor, %zu "
        "times: median %.1f ms, 99th percentile %.1f ms (goal 500 ms)\n",
        pauses.size(), Percentile(pauses, 0.5), Percentile(pauses, 0.99));
}

// Bare SDL doing the same job in the same conditions: a fresh device for each tone,
// opened on the thread that plays, after the same pauses.
std::vector<double> BareLatencies(PulseServer& server, const std::vector<std::uint32_t>& pauses) {
    MonitorRecorder monitor(server);
    monitor.WaitUntilRecording();
    std::vector<double> latencies;
    BareAudio audio(false);
    for (const std::uint32_t pause : pauses) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        monitor.Arm();
        const auto t0 = std::chrono::steady_clock::now();
        audio.PlayFresh();
        latencies.push_back(monitor.MsSince(t0));
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
        audio.Close();
    }
    return latencies;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--cost")
        return SoundCostPart(argv[2], argv[3], std::atof(argv[4]));
    const int shots = std::max(1, argc > 1 ? std::atoi(argv[1]) : 30);
    const int rounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 3);
    PulseServer server;
    if (!server.Running()) {
        std::fprintf(stderr, "pulseaudio did not start (scripts/setup installs it)\n");
        return 1;
    }
    std::printf("sound on a private PulseAudio server with a null sink\n");
    std::fflush(stdout);
    ServerIdle(server);
    // Before this process starts SDL: the parts are started from it.
    SoundCost(server, "/proc/self/exe", rounds);
    std::fflush(stdout);
    BenchSystem system;
    if (!system.Display() || !system.Audio().HasOutputDevice()) {
        std::fprintf(stderr, "no display or no sound device\n");
        return 1;
    }
    Latency(system, server, shots);
    SplashPause(system, server, shots);
    const std::vector<double> bare = BareLatencies(server, Pauses(shots));
    std::printf(
        "bare SDL, a fresh device for each tone after the same pauses: median %.2f ms, "
        "99th percentile %.2f ms, worst %.2f ms\n",
        Percentile(bare, 0.5), Percentile(bare, 0.99), Percentile(bare, 1.0));
    return 0;
}

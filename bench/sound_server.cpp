// Sound on the sound server that desktops run: a private PulseAudio server with a null
// sink, started here, and the program's real sound path into it.
//  - A whole 30-second game, played by a bench that shoots every second figure: the CPU
//    and the wake-ups a second of the game and of the server (goal: both together under
//    1 % of a core).
//  - A click on a figure to the first sample of its shot at the server's monitor source
//    (goal: median under 10 ms, 99th percentile under 20 ms), after short pauses and
//    after 8 s of silence. The monitor is recorded only for this part: the recording
//    keeps the server awake, so it would count in the CPU.
// Run on an X server (Xvfb with a 1920 x 1080 x 24 screen); needs pulseaudio and parec.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets/PlayResourceSound.h"
#include "bench/BenchField.h"
#include "bench/BenchPlayer.h"
#include "bench/BenchSystem.h"
#include "bench/PulseServer.h"
#include "bench/Shooter.h"
#include "bench/bare/BareSdl.h"
#include "game/Spiel.h"
#include "highscore/WHighScore.h"
#include "w/app/WMessageQueue.h"
#include "w/app/WTimer.h"

namespace {

struct ProcessUsage {
    double cpuSeconds = 0;
    std::uint64_t wakeUps = 0;
};

// All threads of this process, those that have ended included.
ProcessUsage OwnUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
            static_cast<std::uint64_t>(usage.ru_nvcsw)};
}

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

void Game(BenchSystem& system, PulseServer& server) {
    ProcessUsage game0;
    ProcessUsage game1;
    PulseServer::Usage server0;
    PulseServer::Usage server1;
    double seconds = 0;
    int score = 0;
    RunBench(system, [&] {
        WHighScore table;
        table.SetDefaults();
        Spiel spiel;
        spiel.SetSettings(50, 600, 30, &table, false, false);
        Player player(spiel);
        game0 = OwnUsage();
        server0 = server.Now();
        const auto t0 = std::chrono::steady_clock::now();
        spiel.Create(nullptr);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        game1 = OwnUsage();
        server1 = server.Now();
        score = spiel.score;
    });
    const double gameCpu = (game1.cpuSeconds - game0.cpuSeconds) / seconds * 100;
    const double serverCpu = (server1.cpuSeconds - server0.cpuSeconds) / seconds * 100;
    std::printf(
        "a whole 30-second game (%.1f s, score %d): game %.2f %% of a core, %.0f wake-ups/s; "
        "server %.2f %%, %.0f wake-ups/s; together %.2f %% (goal < 1 %%)\n",
        seconds, score, gameCpu, static_cast<double>(game1.wakeUps - game0.wakeUps) / seconds,
        serverCpu, static_cast<double>(server1.wakeUps - server0.wakeUps) / seconds,
        gameCpu + serverCpu);
}

void ServerIdle(PulseServer& server) {
    const PulseServer::Usage before = server.Now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const PulseServer::Usage after = server.Now();
    std::printf("the server alone, nothing playing: %.3f %% of a core, %.1f wake-ups/s\n",
                (after.cpuSeconds - before.cpuSeconds) / 5 * 100,
                static_cast<double>(after.wakeUps - before.wakeUps) / 5);
}

void Latency(BenchSystem& system, PulseServer& server, int shots) {
    MonitorRecorder monitor(server);
    monitor.WaitUntilRecording();
    const std::vector<std::uint32_t> pauses = Pauses(shots);
    std::vector<double> latencies;
    std::vector<double> blocked;
    RunBench(system, [&] {
        BenchField field;
        field.Open(true);
        Shooter shooter(field, monitor.Heard(), pauses);
        shooter.Run();
        latencies = shooter.latencies;
        blocked = shooter.blocked;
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
    // The slowest shots, with the pause before them.
    std::vector<std::pair<double, std::uint32_t>> slowest;
    for (std::size_t i = 0; i < latencies.size(); ++i)
        slowest.emplace_back(latencies[i], pauses[i]);
    std::sort(slowest.rbegin(), slowest.rend());
    std::printf("  slowest:");
    for (std::size_t i = 0; i < slowest.size() && i < 5; ++i)
        std::printf(" %.1f ms after %u ms,", slowest[i].first, slowest[i].second);
    std::printf("\n");
    std::printf("  the synchronous shot (450 ms) returns after: median %.0f ms, worst %.0f ms\n",
                Percentile(blocked, 0.5), Percentile(blocked, 1.0));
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
    const int shots = std::max(1, argc > 1 ? std::atoi(argv[1]) : 60);
    PulseServer server;
    if (!server.Running()) {
        std::fprintf(stderr, "pulseaudio did not start (scripts/setup installs it)\n");
        return 1;
    }
    BenchSystem system;
    if (!system.Display() || !system.Audio().HasOutputDevice()) {
        std::fprintf(stderr, "no display or no sound device\n");
        return 1;
    }
    std::printf("sound on a private PulseAudio server with a null sink\n");
    ServerIdle(server);
    Game(system, server);
    Latency(system, server, shots);
    const std::vector<double> bare = BareLatencies(server, Pauses(shots));
    std::printf(
        "bare SDL, a fresh device for each tone after the same pauses: median %.2f ms, "
        "99th percentile %.2f ms, worst %.2f ms\n",
        Percentile(bare, 0.5), Percentile(bare, 0.99), Percentile(bare, 1.0));
    return 0;
}

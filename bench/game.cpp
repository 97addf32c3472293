// A whole 30-second game on the real display (X11; run under Xvfb with a 1920 x 1080 x 24
// screen) and the dummy sound driver, played by a bench that shoots every second figure
// and answers the end of the game: the CPU it takes (goal: under 1 % of a core) and the
// peak memory of the process (goal: under 40 MB), beside bare SDL idling with a window
// and a sound device, and showing one 1920 x 1080 window.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/BenchPlayer.h"
#include "bench/BenchSystem.h"
#include "bench/bare/BareSdl.h"
#include "game/Spiel.h"
#include "highscore/WHighScore.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double PeakMb() {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    char line[256];
    double kb = 0;
    while (file && std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atof(line + 6);
    }
    if (file)
        std::fclose(file);
    return kb / 1024;
}

}  // namespace

// Bare SDL in a process of its own, so that neither side's memory counts for the other.
void MeasureBare(double& cpu, double& mb) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    const pid_t child = fork();
    if (child == 0) {
        double results[2] = {BareIdleCpuPercent(10), BareWindowMemoryMb()};
        [[maybe_unused]] const auto wrote = write(pipeEnds[1], results, sizeof results);
        _exit(0);
    }
    double results[2] = {0, 0};
    [[maybe_unused]] const auto got = read(pipeEnds[0], results, sizeof results);
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    cpu = results[0];
    mb = results[1];
}

int main() {
    double bareCpu = 0;
    double bareMb = 0;
    MeasureBare(bareCpu, bareMb);
    BenchSystem system;
    if (!system.Display()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    double cpu = 0;
    double seconds = 0;
    int score = 0;
    RunBench(system, [&] {
        WHighScore table;
        table.SetDefaults();
        Spiel spiel;
        spiel.SetSettings(50, 600, 30, &table, false, false);
        Player player(spiel);
        const double cpu0 = CpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        spiel.Create(nullptr);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu = (CpuSeconds() - cpu0) / seconds * 100;
        score = spiel.score;
    });
    const double peak = PeakMb();
    std::printf(
        "a whole 30-second game (%.1f s, score %d): CPU %.2f %% of a core, bare SDL "
        "idling %.2f %%, ratio %.2f (goal < 1 %%)\n",
        seconds, score, cpu, bareCpu, cpu / bareCpu);
    std::printf(
        "peak memory during the game: %.1f MB, bare SDL with one 1920 x 1080 window "
        "%.1f MB, ratio %.2f (goal < 40 MB)\n",
        peak, bareMb, peak / bareMb);
    return 0;
}

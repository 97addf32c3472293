/*
 * Compares the CPU time and wake-ups of a whole game with those of a minimal player of the same
 * sounds. SoundCost runs in the parent: RunPart forks and starts the program again, and the child
 * enters through SoundCostPart. The child reports over a pipe on descriptor 3, and Read samples
 * the sound server's usage as each report line arrives, so both counts cover about the same
 * stretch. In a round the game runs first, because the sounds file it leaves and the seconds it
 * took are the input of the bare runs.
 */
#include "bench/SoundCost.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "bench/BenchPlayer.h"
#include "bench/BenchSystem.h"
#include "bench/PulseServer.h"
#include "bench/bare/BareSounds.h"
#include "game/Spiel.h"
#include "highscore/WHighScore.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"

namespace {

// The game's sounds, by which the file of them names each.
constexpr const char* kSoundNames[] = {"AHH",    "AUA",    "BUH",  "BUMM", "FORT", "HALLO",
                                       "HILFE1", "HILFE2", "KUCK", "PENG", "WAFFE"};

std::span<const std::uint8_t> Wave(const std::string& name) {
    return WModule::Program().Find(WResourceType::Wave, name);
}

// Goes back from bytes to a name by comparing start addresses, not contents, so a recorded sound
// is recognised only if it starts at the address that Wave returns. Anything else becomes a
// question mark.
std::string NameOf(std::span<const std::uint8_t> wave) {
    for (const char* name : kSoundNames) {
        if (Wave(name).data() == wave.data())
            return name;
    }
    return "?";
}

double Seconds(const timeval& user, const timeval& system) {
    return static_cast<double>(user.tv_sec + system.tv_sec) +
           static_cast<double>(user.tv_usec + system.tv_usec) / 1e6;
}

// This process's CPU (all its threads, those that have ended included), the calling
// thread's, and how often its threads went to sleep.
struct OwnUsage {
    double cpu = 0;
    double threadCpu = 0;
    std::uint64_t wakeUps = 0;
};

// Callers use the difference of two calls, and both have to come from the same thread, as
// RUSAGE_THREAD counts the caller alone. The wake-ups are voluntary context switches, where a
// thread gave up the core to wait.
OwnUsage Now() {
    rusage self{};
    rusage thread{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_THREAD, &thread);
    return {Seconds(self.ru_utime, self.ru_stime), Seconds(thread.ru_utime, thread.ru_stime),
            static_cast<std::uint64_t>(self.ru_nvcsw)};
}

// The report to the benchmark that started this process: "begin" as the measured part
// starts, then "end" with the seconds, the CPU seconds of the process and of the UI
// thread, the wake-ups, the score and the sounds played.
struct Report {
    FILE* out = fdopen(3, "w");
    void Begin() {
        std::fprintf(out, "begin\n");
        // Stdio holds back output to a pipe until its buffer fills, and Read takes the server's
        // first sample when this line arrives, so it must leave at once.
        std::fflush(out);
    }
    void End(double seconds, const OwnUsage& from, const OwnUsage& to, int score,
             std::size_t sounds) {
        // Read takes the fields in this order, so a change here needs the same change there.
        std::fprintf(out, "end %.6f %.6f %.6f %llu %d %zu\n", seconds, to.cpu - from.cpu,
                     to.threadCpu - from.threadCpu,
                     static_cast<unsigned long long>(to.wakeUps - from.wakeUps), score, sounds);
        std::fflush(out);
    }
};

double Since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Without a display or a sound device this returns before a Report exists, so the parent meets the
// end of the pipe and counts the part as not reported.
int GamePart(const std::string& soundsFile) {
    BenchSystem system;
    if (!system.Display() || !system.Audio().HasOutputDevice())
        return 1;
    Report report;
    int score = 0;
    std::vector<BenchSoundCall> sounds;
    BenchTime start;
    OwnUsage from;
    OwnUsage to;
    double seconds = 0;
    RunBench(system, [&] {
        WHighScore table;
        table.SetDefaults();
        Spiel spiel;
        spiel.SetSettings(50, 600, 30, &table, false, false);
        Player player(spiel);
        system.RecordSounds();
        // The parent is told first, then the own count begins, then the clock, so the cost of
        // writing the line stays out of the child's own usage.
        report.Begin();
        from = Now();
        start = std::chrono::steady_clock::now();
        spiel.Create(nullptr);
        seconds = Since(start);
        to = Now();
        score = spiel.score;
        sounds = system.Sounds();
    });
    std::ofstream out(soundsFile);
    for (const BenchSoundCall& call : sounds) {
        // Offsets count from the start of the clock in whole microseconds. A PENG that came 1.5 s
        // into the game and was not a Sync call gives the line "1500000 PENG 0".
        out << std::chrono::duration_cast<std::chrono::microseconds>(call.at - start).count() << ' '
            << NameOf(call.wave) << ' ' << (call.mode == WSoundMode::Sync) << '\n';
    }
    report.End(seconds, from, to, score, sounds.size());
    return 0;
}

// Bare SDL plays the game's sounds at the same moments, for as long as the game took.
int BarePart(const std::string& soundsFile, double seconds) {
    struct Call {
        std::chrono::microseconds at;
        std::span<const std::uint8_t> wave;
        bool wait;
    };
    std::vector<Call> calls;
    std::ifstream in(soundsFile);
    long long us = 0;
    std::string name;
    int wait = 0;
    while (in >> us >> name >> wait)
        calls.push_back({std::chrono::microseconds(us), Wave(name), wait != 0});
    // SDL's sound started before the count, as the game's was.
    BareSounds audio;
    Report report;
    report.Begin();
    const OwnUsage from = Now();
    const auto t0 = std::chrono::steady_clock::now();
    for (const Call& call : calls) {
        // Each moment is reckoned from t0, not from the sound before, so small delays do not add
        // up over the game.
        audio.Idle(t0 + call.at);
        audio.Play(call.wave, call.wait);
    }
    // Idles on after the last sound, so that the stretch is as long as the game's and the
    // percentages compare. The cast turns fractional seconds into the clock's own ticks.
    audio.Idle(t0 + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds)));
    const double took = Since(t0);
    report.End(took, from, Now(), 0, calls.size());
    return 0;
}

// What one part cost, in per cent of a core and wake-ups a second.
struct PartCost {
    bool ok = false;
    double seconds = 0;
    double cpu = 0;
    double uiCpu = 0;
    double wakeUps = 0;
    double serverCpu = 0;
    double serverWakeUps = 0;
    int score = 0;
    std::size_t sounds = 0;
    double Together() const { return cpu + serverCpu; }
};

// Reads the part's report lines, at most three minutes in all.
class ReportReader {
  public:
    explicit ReportReader(int fd)
        : fd_(fd), deadline_(std::chrono::steady_clock::now() + std::chrono::minutes(3)) {}
    bool Next(std::string& line) {
        for (;;) {
            // One read may bring part of a line or more than one. With "begin", a newline and "end
            // 3" in the buffer, this call returns "begin" and keeps "end 3", which the next call
            // completes by reading on.
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline_ - std::chrono::steady_clock::now());
            pollfd watched{fd_, POLLIN, 0};
            if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char chunk[256];
            const ssize_t got = read(fd_, chunk, sizeof chunk);
            if (got <= 0)
                return false;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

  private:
    int fd_;
    std::chrono::steady_clock::time_point deadline_;
    std::string buffer_;
};

PartCost Read(PulseServer& server, int fd) {
    PartCost cost;
    ReportReader reader(fd);
    std::string line;
    if (!reader.Next(line) || line != "begin")
        return cost;
    const PulseServer::Usage server0 = server.Now();
    if (!reader.Next(line) || line.rfind("end ", 0) != 0)
        return cost;
    const PulseServer::Usage server1 = server.Now();
    std::istringstream fields(line.substr(4));
    double cpu = 0;
    double ui = 0;
    std::uint64_t wakeUps = 0;
    fields >> cost.seconds >> cpu >> ui >> wakeUps >> cost.score >> cost.sounds;
    // A field that did not parse leaves ok false, and the check on the seconds keeps the divisions
    // below from dividing by zero.
    if (!fields || cost.seconds <= 0)
        return cost;
    cost.ok = true;
    // CPU seconds over wall seconds: 0.6 s of CPU in a 30 s game is 2 per cent of a core. Several
    // busy threads can take it over 100.
    cost.cpu = cpu / cost.seconds * 100;
    cost.uiCpu = ui / cost.seconds * 100;
    cost.wakeUps = static_cast<double>(wakeUps) / cost.seconds;
    cost.serverCpu = (server1.cpuSeconds - server0.cpuSeconds) / cost.seconds * 100;
    cost.serverWakeUps = static_cast<double>(server1.wakeUps - server0.wakeUps) / cost.seconds;
    return cost;
}

PartCost RunPart(PulseServer& server, const std::string& self, const char* what, bool dummy,
                 const std::string& soundsFile, double seconds) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const std::string secondsText = std::to_string(seconds);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // If the pipe's write end is 3 already, closing it here would close the report itself.
        if (fds[1] != 3) {
            dup2(fds[1], 3);
            close(fds[1]);
        }
        if (dummy)
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(self.c_str(), self.c_str(), "--cost", what, soundsFile.c_str(), secondsText.c_str(),
              static_cast<char*>(nullptr));
        // Reached if the program could not be started. _exit leaves out the exit handlers and the
        // stdio buffers copied from the parent, whose text would otherwise come out twice.
        _exit(127);
    }
    // If the parent kept this write end, read would never see the end of the pipe, and a dead
    // child would cost the full three minutes.
    close(fds[1]);
    PartCost cost;
    if (pid > 0)
        cost = Read(server, fds[0]);
    close(fds[0]);
    if (pid > 0) {
        // A child that sent no valid report may still be running, and waitpid would then block
        // until it ended by itself.
        if (!cost.ok)
            kill(pid, SIGKILL);
        // Waiting for the exit also means that the game's sounds file is complete before the bare
        // run opens it.
        waitpid(pid, nullptr, 0);
    }
    return cost;
}

void Print(const char* what, const PartCost& cost) {
    if (!cost.ok) {
        std::printf("  %s: no report\n", what);
        return;
    }
    std::printf(
        "  %s (%.1f s, %zu sounds): %.2f %% of a core (UI thread %.2f %%), %.0f wake-ups/s; "
        "server %.2f %%, %.0f wake-ups/s; together %.2f %%\n",
        what, cost.seconds, cost.sounds, cost.cpu, cost.uiCpu, cost.wakeUps, cost.serverCpu,
        cost.serverWakeUps, cost.Together());
}

// One of each part, played in turns.
struct Round {
    PartCost game;
    PartCost gameDummy;
    PartCost bare;
    PartCost bareAgain;
    PartCost bareDummy;
    bool Complete() const {
        return game.ok && gameDummy.ok && bare.ok && bareAgain.ok && bareDummy.ok;
    }
    double Whole() const { return game.Together() / bare.Together(); }
    double WholeControl() const { return bareAgain.Together() / bare.Together(); }
    // What the sound costs each side: its run on the server less its run without one.
    double GameSound() const { return game.Together() - gameDummy.Together(); }
    double BareSound() const { return bare.Together() - bareDummy.Together(); }
    // A game at 3.0 per cent on the server and 1.5 on the dummy driver spends 1.5 on sound; bare
    // SDL at 2.0 and 1.0 spends 1.0; the ratio is 1.5.
    double Sound() const { return GameSound() / BareSound(); }
    double SoundControl() const {
        return (bareAgain.Together() - bareDummy.Together()) / BareSound();
    }
};

// Each part's median over the rounds, by its cost together with the server's.
Round Median(const std::vector<Round>& rounds) {
    const auto of = [&](PartCost Round::*part) {
        std::vector<PartCost> costs;
        for (const Round& round : rounds)
            costs.push_back(round.*part);
        std::sort(costs.begin(), costs.end(),
                  [](const PartCost& a, const PartCost& b) { return a.Together() < b.Together(); });
        // The middle entry: index 2 of five rounds, and of four the upper of the middle two. It is
        // one whole run, so its figures belong together, but the five parts may come from
        // different rounds. There must be at least one round.
        return costs[costs.size() / 2];
    };
    return {of(&Round::game), of(&Round::gameDummy), of(&Round::bare), of(&Round::bareAgain),
            of(&Round::bareDummy)};
}

}  // namespace

void SoundCost(PulseServer& server, const std::string& self, int rounds) {
    // mkstemp replaces the X's in place, so this has to be a writable array. The children open the
    // file by its name.
    char pattern[] = "/tmp/kobalwig-sounds-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        return;
    close(fd);
    const std::string sounds = pattern;
    // The game on the dummy driver writes its sounds here, so that it does not overwrite the ones
    // the bare runs still have to play.
    char otherPattern[] = "/tmp/kobalwig-sounds-XXXXXX";
    const int otherFd = mkstemp(otherPattern);
    close(otherFd);
    const std::string otherSounds = otherPattern;

    // Turns, so that a change in the machine's load falls on both sides; bare SDL plays
    // the sounds of the game of its round.
    std::vector<Round> played;
    for (int i = 0; i < rounds; ++i) {
        Round round;
        round.game = RunPart(server, self, "game", false, sounds, 0);
        const double seconds = round.game.seconds;
        round.bare = RunPart(server, self, "bare", false, sounds, seconds);
        round.gameDummy = RunPart(server, self, "game", true, otherSounds, 0);
        round.bareDummy = RunPart(server, self, "bare", true, sounds, seconds);
        round.bareAgain = RunPart(server, self, "bare", false, sounds, seconds);
        if (!round.Complete()) {
            std::printf("a part of the game's CPU comparison did not report\n");
            return;
        }
        played.push_back(round);
    }
    unlink(sounds.c_str());
    unlink(otherSounds.c_str());

    std::printf(
        "a whole 30-second game, each part in a process of its own, %d rounds in turns (the "
        "medians): the game with its player, and bare SDL playing the same sounds at the "
        "same times\n",
        rounds);
    const Round median = Median(played);
    Print("game, PulseAudio", median.game);
    Print("game, SDL's dummy driver", median.gameDummy);
    Print("bare SDL, PulseAudio", median.bare);
    Print("bare SDL, PulseAudio again", median.bareAgain);
    Print("bare SDL, SDL's dummy driver", median.bareDummy);
    // These are ratios of the medians, which can differ from the median of the ratios printed for
    // the rounds below.
    std::printf(
        "  game + server against bare + server: %.2f (goal <= 1.5); bare against itself: %.2f\n",
        median.Whole(), median.WholeControl());
    std::printf(
        "  the sound's own cost, PulseAudio run less dummy run, server included: game %.2f %%, "
        "bare %.2f %%: %.2f (goal <= 1.5); bare against itself: %.2f\n",
        median.GameSound(), median.BareSound(), median.Sound(), median.SoundControl());
    std::printf("  each round: whole, against itself; the sound's own, against itself:");
    for (const Round& round : played)
        std::printf("  %.2f, %.2f; %.2f, %.2f", round.Whole(), round.WholeControl(), round.Sound(),
                    round.SoundControl());
    std::printf("\n");
}

int SoundCostPart(const std::string& what, const std::string& soundsFile, double seconds) {
    if (what == "game")
        return GamePart(soundsFile);
    if (what == "bare")
        return BarePart(soundsFile, seconds);
    return 2;
}

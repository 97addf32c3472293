/*
 * Runs a private PulseAudio server and a parec process as children, so that a benchmark can tell
 * when sound arrives and what the server costs. PulseServer writes a start script, points the
 * environment at its own socket, forks the server and polls until it accepts a connection.
 * MonitorRecorder then has parec write the server's monitor into a pipe, where a thread looks for
 * samples above a threshold and reports their times to a FirstHeard. The server has to be up
 * before a recorder is made.
 */
#include "bench/PulseServer.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;  // 16-bit stereo

// Louder than the rounding the server's resampler leaves in silence.
bool Loud(std::uint8_t low, std::uint8_t high) {
    // The low byte comes first: 0x41 0x00 makes 65, which counts as loud, and 0xC0 0xFF makes -64,
    // which does not.
    const auto sample = static_cast<std::int16_t>(low | (high << 8));
    return sample > 64 || sample < -64;
}

bool CanConnect(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

std::uint64_t StatusField(const std::string& path, const char* name) {
    std::ifstream in(path);
    std::string line;
    const std::size_t length = std::strlen(name);
    while (std::getline(in, line)) {
        // Matches only at the start of a line, so the nonvoluntary_ctxt_switches line is not taken
        // for the voluntary one. strtoull skips the blank before the number.
        if (line.compare(0, length, name) == 0)
            return std::strtoull(line.c_str() + length, nullptr, 10);
    }
    return 0;
}

void RemoveTree(const std::string& dir) {
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* entry = readdir(d)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string path = dir + "/" + name;
            // A symbolic link is not DT_DIR: the link itself is removed and its target left alone.
            if (entry->d_type == DT_DIR) {
                RemoveTree(path);
            } else {
                unlink(path.c_str());
            }
        }
        closedir(d);
    }
    rmdir(dir.c_str());
}
}  // namespace

PulseServer::PulseServer() {
    char pattern[] = "/tmp/kobalwig-pulse-XXXXXX";
    if (!mkdtemp(pattern))
        return;
    dir_ = pattern;
    const std::string socket = dir_ + "/native";
    {
        // What a desktop's server has for this: a sink, the local socket, and sinks
        // that fall asleep when nothing plays.
        std::ofstream script(dir_ + "/bench.pa");
        script << "load-module module-null-sink sink_name=bench rate=" << kRate << "\n"
               << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << socket
               << "\n"
               << "load-module module-suspend-on-idle\n"
               << "set-default-sink bench\n";
    }
    // Set in this process before the fork, so that the server inherits them and SDL, started here
    // later, finds the same socket.
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", dir_.c_str(), 1);
    setenv("PULSE_STATE_PATH", dir_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    pid_ = fork();
    if (pid_ == 0) {
        setenv("HOME", dir_.c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string script = dir_ + "/bench.pa";
        execlp("pulseaudio", "pulseaudio", "-n", "-F", script.c_str(), "--daemonize=no",
               "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
               static_cast<char*>(nullptr));
        // Reached only when execlp fails. _exit ends the child without running the parent's exit
        // handlers or flushing its copied stdio buffers.
        _exit(127);
    }
    // A watchdog of ten seconds for the server to listen.
    for (int i = 0; i < 1000 && pid_ > 0; ++i) {
        if (CanConnect(socket)) {
            ready_ = true;
            break;
        }
        // A server that ended early is reaped here, and pid_ goes back to -1 so that the
        // destructor does not signal a number the system may have reused.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

PulseServer::~PulseServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!dir_.empty())
        RemoveTree(dir_);
}

PulseServer::Usage PulseServer::Now() const {
    Usage usage;
    const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    DIR* d = opendir(tasks.c_str());
    if (!d)
        return usage;
    while (dirent* entry = readdir(d)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream schedstat(task + "/schedstat");
        std::uint64_t ns = 0;
        schedstat >> ns;
        // The kernel counts from each thread's start, so the cost of a stretch of time is the
        // difference between two calls.
        usage.cpuSeconds += static_cast<double>(ns) / 1e9;
        usage.wakeUps += StatusField(task + "/status", "voluntary_ctxt_switches:");
    }
    closedir(d);
    return usage;
}

MonitorRecorder::MonitorRecorder(const PulseServer& server) {
    int ends[2];
    if (pipe(ends) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(ends[1], 1);
        close(ends[0]);
        close(ends[1]);
        const std::string device = "--device=" + server.MonitorSource();
        execlp("parec", "parec", device.c_str(), "--raw", "--format=s16le", "--channels=2",
               "--rate=44100", "--latency-msec=1", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Were this end still open here, read would not report end of file once parec has gone, and
    // the reader thread would not finish.
    close(ends[1]);
    fd_ = ends[0];
    reader_ = std::thread(&MonitorRecorder::Read, this);
}

MonitorRecorder::~MonitorRecorder() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // A reader blocked in read does not see this flag; the end of parec, just above, is what wakes
    // it. The descriptor is closed only after the join, when nothing reads from it.
    stop_ = true;
    if (reader_.joinable())
        reader_.join();
    if (fd_ >= 0)
        close(fd_);
}

void MonitorRecorder::WaitUntilRecording() {
    // Half a second of the monitor: the recording is under way.
    for (int i = 0; i < 5000 && bytesRead_ < kRate * kFrameBytes / 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// parec hands on each fragment (about a millisecond) as the server delivers it: a
// sample arrived when its fragment did, less the samples after it in the same read.
void MonitorRecorder::Read() {
    std::vector<std::uint8_t> buffer(1 << 16);
    while (!stop_) {
        const ssize_t got = read(fd_, buffer.data(), buffer.size());
        const std::int64_t now = FirstHeard::NowNs();
        if (got <= 0)
            return;
        bytesRead_ += got;
        const std::size_t size = static_cast<std::size_t>(got);
        // A read of 1764 bytes holds 441 frames, so its first sample is dated 10 ms before now.
        const auto at = [&](std::size_t i) {
            const auto framesAfter = static_cast<std::int64_t>((size - i) / kFrameBytes);
            return now - framesAfter * 1'000'000'000 / kRate;
        };
        std::size_t last = size;
        for (std::size_t i = 0; i + 1 < size; i += 2) {
            if (!Loud(buffer[i], buffer[i + 1]))
                continue;
            // Heard disarms, so only the first loud sample is reported there; the last one of the
            // read goes to Loud.
            if (first_.Armed())
                first_.Heard(at(i));
            last = i;
        }
        if (last != size)
            first_.Loud(at(last));
    }
}

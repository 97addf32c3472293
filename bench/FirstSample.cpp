#include "bench/FirstSample.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

FirstSample::FirstSample() {
    char pattern[] = "/tmp/kobalwig-audio-XXXXXX";
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/out";
    mkfifo(path_.c_str(), 0600);
    // Holding the writing end too keeps the pipe open while the device closes and opens.
    fd_ = open(path_.c_str(), O_RDWR);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    reader_ = std::thread(&FirstSample::Read, this);
}

FirstSample::~FirstSample() {
    stop_ = true;
    // Wakes the reader.
    const char byte = 0;
    [[maybe_unused]] const auto wrote = write(fd_, &byte, 1);
    reader_.join();
    close(fd_);
    unlink(path_.c_str());
    rmdir(dir_.c_str());
}

// The driver writes one device buffer (2048 frames of a 22.05 kHz sound, 4096 of bare
// SDL's 44.1 kHz tone) at a time and waits its length, 93 ms, after each; a buffer is
// bigger than the stream's own, so it reaches the pipe as it is written. A sample was
// handed on when its buffer arrived.
void FirstSample::Read() {
    std::vector<std::uint8_t> buffer(1 << 16);
    while (!stop_) {
        const ssize_t got = read(fd_, buffer.data(), buffer.size());
        const std::int64_t now = FirstHeard::NowNs();
        if (got <= 0 || !first_.Armed())
            continue;
        const std::size_t size = static_cast<std::size_t>(got);
        for (std::size_t i = 0; i < size; ++i) {
            if (buffer[i] != 0) {
                first_.Heard(now);
                break;
            }
        }
    }
}

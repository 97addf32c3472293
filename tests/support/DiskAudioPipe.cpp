/*
 * Feeds sound written to a named pipe to a callback. The constructor makes a scratch folder and
 * pipe, names it in SDL's environment variables and starts the thread running Read; the destructor
 * stops that thread before removing both.
 */
#include "tests/support/DiskAudioPipe.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

DiskAudioPipe::DiskAudioPipe(Heard heard) : heard_(std::move(heard)) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kobalwig-audio-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return;
    // Set only once the folder exists: an empty dir_ tells the destructor there is nothing to
    // delete.
    dir_ = pattern;
    path_ = dir_ + "/out";
    mkfifo(path_.c_str(), 0600);
    // Holding the writing end too keeps the pipe open while devices close and open.
    fd_ = open(path_.c_str(), O_RDWR | O_CLOEXEC);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    if (fd_ >= 0)
        reader_ = std::thread([this] { Read(); });
}

DiskAudioPipe::~DiskAudioPipe() {
    // Set before the byte is written, so the read it ends drops it instead of passing it to
    // heard_.
    stop_ = true;
    if (reader_.joinable()) {
        // Wakes the reader.
        const char byte = 0;
        [[maybe_unused]] const auto wrote = write(fd_, &byte, 1);
        reader_.join();
    }
    if (fd_ >= 0)
        close(fd_);
    if (!dir_.empty()) {
        unlink(path_.c_str());
        rmdir(dir_.c_str());
    }
}

void DiskAudioPipe::Read() {
    std::vector<std::uint8_t> buffer(1 << 16);
    while (!stop_) {
        const ssize_t got = read(fd_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || stop_)
            return;
        heard_({buffer.data(), static_cast<std::size_t>(got)});
    }
}

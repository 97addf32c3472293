#include "w/system/WFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {
constexpr int kPollMs = 5;

void Pause() {
    const timespec pause{0, kPollMs * 1000000L};
    nanosleep(&pause, nullptr);
}

// A lock needs no more than a descriptor for reading. O_NONBLOCK: a FIFO at the name
// would wait for a writer otherwise.
int OpenRegularFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

WFileLock WFileLock::OnFolder(const WString& folder, int waitMs) {
    const WString name = folder.IsEmpty() ? WString(".") : folder;
    return WFileLock(open(name.GetText(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), waitMs);
}

WFileLock WFileLock::OnExistingFile(const WString& path, int waitMs) {
    return WFileLock(OpenRegularFile(path.GetText()), waitMs);
}

WFileLock::WFileLock(int fd, int waitMs) {
    if (fd < 0) {
        return;
    }
    for (int waited = 0;; waited += kPollMs) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            state_ = State::Held;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs) {
            state_ = errno == EWOULDBLOCK || errno == EINTR ? State::Busy : State::Unusable;
            close(fd);
            return;
        }
        Pause();
    }
}

WFileLock::WFileLock(WFileLock&& other) noexcept : fd_(other.fd_), state_(other.state_) {
    other.fd_ = -1;
    other.state_ = State::Unusable;
}

WFileLock::~WFileLock() {
    if (fd_ >= 0) {
        // Closing the last descriptor of the open file releases the lock.
        close(fd_);
    }
}

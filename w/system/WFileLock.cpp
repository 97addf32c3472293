#include "w/system/WFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {
constexpr int kPollMs = 5;

// O_NOFOLLOW: a link planted at the name never makes us create or lock another file.
constexpr int kOpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

int OpenLockFile(const char* path) {
    int fd = open(path, kOpenFlags | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
        // open applies the umask; other users of the folder must still open it.
        fchmod(fd, 0644);
    } else if (errno == EEXIST) {
        fd = open(path, kOpenFlags);
    }
    struct stat info {};
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(fd);
        return -1;
    }
    return fd;
}

void Pause() {
    const timespec pause{0, kPollMs * 1000000L};
    nanosleep(&pause, nullptr);
}
}  // namespace

WFileLock::WFileLock(const WString& path, int waitMs) {
    const int fd = OpenLockFile(path.GetText());
    if (fd < 0) {
        return;
    }
    for (int waited = 0;; waited += kPollMs) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs) {
            close(fd);
            return;
        }
        Pause();
    }
}

WFileLock::~WFileLock() {
    if (fd_ >= 0) {
        // Closing the last descriptor of the open file releases the lock.
        close(fd_);
    }
}

#include "w/system/WAtomicFile.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "w/core/WFilePath.h"

namespace {
constexpr mode_t kNewFileMode = 0644;

template <class Call>
auto RetryInterrupted(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

bool ModeToKeep(WFileOps& ops, const std::string& target, mode_t& mode) {
    struct stat info {};
    if (ops.Stat(target.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
        return true;
    }
    mode = kNewFileMode;
    return errno == ENOENT;
}

bool WriteAll(WFileOps& ops, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            RetryInterrupted([&] { return ops.Write(fd, bytes.data(), bytes.size()); });
        // Nothing written without an error would only repeat itself.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteTemporary(WFileOps& ops, const std::string& temp, std::string_view bytes, mode_t mode) {
    const int fd = RetryInterrupted([&] {
        return ops.Open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    });
    if (fd < 0) {
        return false;
    }
    // open applies the umask and keeps the mode of a leftover file; fchmod does neither.
    const bool written = ops.Fchmod(fd, mode) == 0 && WriteAll(ops, fd, bytes) &&
                         RetryInterrupted([&] { return ops.Fsync(fd); }) == 0;
    // Some file systems report a failed write only on close, so its result counts too.
    const bool closed = ops.Close(fd) == 0;
    return written && closed;
}

bool SyncDirectory(WFileOps& ops, const WString& path) {
    const WFilePath parts(path);
    std::string directory(parts.GetDrive().View());
    directory += parts.GetDirectory().View();
    if (directory.empty()) {
        // Not `= "."`: GCC 12 warns falsely of an overlapping copy there.
        directory.assign(1, '.');
    }
    const int fd = RetryInterrupted(
        [&] { return ops.Open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (fd < 0) {
        return false;
    }
    const bool synced = RetryInterrupted([&] { return ops.Fsync(fd); }) == 0;
    const bool closed = ops.Close(fd) == 0;
    return synced && closed;
}
}  // namespace

bool WriteFileAtomically(const WString& path, std::string_view bytes) {
    WFileOps system;
    return WriteFileAtomically(path, bytes, system);
}

bool WriteFileAtomically(const WString& path, std::string_view bytes, WFileOps& ops) {
    const std::string target(path.View());
    mode_t mode = kNewFileMode;
    if (target.empty() || !ModeToKeep(ops, target, mode)) {
        return false;
    }
    const std::string temp = target + ".tmp";
    if (!WriteTemporary(ops, temp, bytes, mode) || ops.Rename(temp.c_str(), target.c_str()) != 0) {
        ops.Unlink(temp.c_str());
        return false;
    }
    return SyncDirectory(ops, path);
}

#include "w/system/WAtomicFile.h"

#include <fcntl.h>

#include <cerrno>
#include <random>
#include <string>

#include "w/core/WFilePath.h"

namespace {
constexpr mode_t kNewFileMode = 0644;

constexpr int kNameAttempts = 100;

bool ModeToKeep(WFileOps& ops, const std::string& target, mode_t& mode) {
    struct stat info {};
    if (ops.Stat(target.c_str(), &info) == 0) {
        // Only the permission bits: a set-user-ID high-score file would be a gift to
        // whoever can write it.
        mode = info.st_mode & 0777;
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

// A name beside target that no other writer uses: two instances saving at once must
// never write into the same file.
std::string TemporaryName(const std::string& target) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = target + ".tmp-";
    for (int i = 0; i < 8; ++i) {
        name += kLetters[pick(source)];
    }
    return name;
}

// O_EXCL with O_NOFOLLOW: a file, hard link or symbolic link already at the name is
// never written through; another name is tried instead. Sets temp to the name used.
int CreateTemporary(WFileOps& ops, const std::string& target, std::string& temp) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temp = TemporaryName(target);
        const int fd = RetryInterrupted([&] {
            return ops.Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0600);
        });
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Writes, sets the mode and syncs the open temporary file, and closes it.
bool FillTemporary(WFileOps& ops, int fd, std::string_view bytes, mode_t mode) {
    // open applies the umask; fchmod does not.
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
    std::string temp;
    const int fd = CreateTemporary(ops, target, temp);
    if (fd < 0) {
        return false;
    }
    if (!FillTemporary(ops, fd, bytes, mode) || ops.Rename(temp.c_str(), target.c_str()) != 0) {
        ops.Unlink(temp.c_str());
        return false;
    }
    return SyncDirectory(ops, path);
}

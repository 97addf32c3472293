#include "w/system/WAtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "w/core/WFilePath.h"

namespace {
constexpr mode_t kNewFileMode = 0644;

constexpr int kNameAttempts = 100;

// What the new file takes over from the old one.
struct Keep {
    mode_t mode = kNewFileMode;
    bool oldFile = false;
    uid_t owner = 0;
    gid_t group = 0;
};

bool WhatToKeep(WFileOps& ops, const std::string& target, Keep& keep) {
    struct stat info {};
    if (ops.Stat(target.c_str(), &info) == 0) {
        // Only the permission bits: a set-user-ID high-score file would be a gift to
        // whoever can write it.
        keep.mode = info.st_mode & 0777;
        keep.oldFile = true;
        keep.owner = info.st_uid;
        keep.group = info.st_gid;
        return true;
    }
    return errno == ENOENT;
}

// Root replacing a user's file hands it back to that user, who could no longer write it
// otherwise. Anyone else cannot give a file away, and keeps it.
bool KeepOwner(WFileOps& ops, int fd, const Keep& keep) {
    if (!keep.oldFile || geteuid() != 0 || (keep.owner == 0 && keep.group == 0)) {
        return true;
    }
    return ops.Fchown(fd, keep.owner, keep.group) == 0;
}

// A file that exists but that this user may not open for writing is not replaced,
// although the folder would let the rename through. Root may write any file.
bool MayReplace(WFileOps& ops, const std::string& target) {
    return ops.Access(target.c_str(), W_OK) == 0 || errno == ENOENT;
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

constexpr char kTemporaryMark[] = ".tmp-";
constexpr std::size_t kTemporaryLetters = 8;

bool IsTemporaryLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A name beside target that no other writer uses: two instances saving at once must
// never write into the same file.
std::string TemporaryName(const std::string& target) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = target + kTemporaryMark;
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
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
bool FillTemporary(WFileOps& ops, int fd, std::string_view bytes, const Keep& keep) {
    // open applies the umask; fchmod does not. fchown before fchmod: it may clear bits.
    const bool written = KeepOwner(ops, fd, keep) && ops.Fchmod(fd, keep.mode) == 0 &&
                         WriteAll(ops, fd, bytes) &&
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

WAtomicWrite WriteFileAtomically(const WString& path, std::string_view bytes) {
    WFileOps system;
    return WriteFileAtomically(path, bytes, system);
}

WAtomicWrite WriteFileAtomically(const WString& path, std::string_view bytes, WFileOps& ops) {
    const std::string target(path.View());
    Keep keep;
    if (target.empty() || !WhatToKeep(ops, target, keep)) {
        return WAtomicWrite::Failed;
    }
    std::string temp;
    const int fd = CreateTemporary(ops, target, temp);
    if (fd < 0) {
        return WAtomicWrite::Failed;
    }
    if (!FillTemporary(ops, fd, bytes, keep) || !MayReplace(ops, target) ||
        ops.Rename(temp.c_str(), target.c_str()) != 0) {
        ops.Unlink(temp.c_str());
        return WAtomicWrite::Failed;
    }
    return SyncDirectory(ops, path) ? WAtomicWrite::Replaced : WAtomicWrite::ReplacedUnsynced;
}

bool IsLeftTemporaryName(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName)) {
        return false;
    }
    name.remove_prefix(fileName.size());
    if (!name.starts_with(kTemporaryMark)) {
        return false;
    }
    name.remove_prefix(sizeof kTemporaryMark - 1);
    if (name.size() != kTemporaryLetters) {
        return false;
    }
    for (const char c : name) {
        if (!IsTemporaryLetter(c)) {
            return false;
        }
    }
    return true;
}

int RemoveLeftTemporaries(const WString& path) {
    const WFilePath parts(path);
    std::string folder(parts.GetDrive().View());
    folder += parts.GetDirectory().View();
    const std::string fileName(path.View().substr(folder.size()));
    if (folder.empty()) {
        folder.assign(1, '.');
    }
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = readdir(listing)) {
        // unlinkat never follows a link: a link at such a name goes, not its target.
        if (IsLeftTemporaryName(entry->d_name, fileName) &&
            unlinkat(dirfd(listing), entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    closedir(listing);
    return removed;
}

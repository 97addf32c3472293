/*
 * Opens a path, checks the opened file's kind and size through its descriptor, then reads it to
 * the end under a hard limit. A failure at any of these steps gives an outcome without bytes.
 */
#include "w/system/WSmallFile.h"

#include <fcntl.h>

#include <array>

namespace {
// Reads to the end, but never more than one byte past the limit, so that a file that
// grows while it is read cannot take memory without bound.
bool ReadToEnd(WFileOps& ops, int fd, std::size_t maxBytes, std::string& bytes) {
    std::array<char, 16384> buffer;
    for (;;) {
        // With maxBytes 10 and 10 bytes held, room is 1: a read of 0 then proves the end, a read
        // of 1 proves the file too large.
        const std::size_t room = maxBytes + 1 - bytes.size();
        const std::size_t ask = room < buffer.size() ? room : buffer.size();
        const ssize_t got = RetryInterrupted([&] { return ops.Read(fd, buffer.data(), ask); });
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) {
            return false;
        }
    }
}

WFileContents ReadOpened(WFileOps& ops, int fd, std::size_t maxBytes) {
    WFileContents contents;
    struct stat info {};
    // Asking the descriptor, not the path, keeps the answer about the file that is read, even if
    // the path is replaced meanwhile.
    if (ops.Fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return contents;
    }
    contents.bytes.reserve(static_cast<std::size_t>(info.st_size));
    if (!ReadToEnd(ops, fd, maxBytes, contents.bytes)) {
        // Drops a partial read, since bytes must be empty unless outcome is Read.
        contents.bytes.clear();
        return contents;
    }
    contents.outcome = WReadOutcome::Read;
    return contents;
}
}  // namespace

WFileContents ReadSmallFile(const WString& path, std::size_t maxBytes, WLinks links) {
    WFileOps system;
    return ReadSmallFile(path, maxBytes, system, links);
}

WFileContents ReadSmallFile(const WString& path, std::size_t maxBytes, WFileOps& ops,
                            WLinks links) {
    const std::string name(path.View());
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer otherwise.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == WLinks::Refuse ? O_NOFOLLOW : 0);
    const int fd = RetryInterrupted([&] { return ops.Open(name.c_str(), flags, 0); });
    if (fd < 0) {
        WFileContents contents;
        // A followed link whose target is gone also gives ENOENT, so it counts as Missing.
        contents.outcome = errno == ENOENT ? WReadOutcome::Missing : WReadOutcome::Unreadable;
        return contents;
    }
    WFileContents contents = ReadOpened(ops, fd, maxBytes);
    ops.Close(fd);
    return contents;
}

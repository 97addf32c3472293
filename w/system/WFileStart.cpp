#include "w/system/WFileStart.h"

#include <fcntl.h>

#include <array>

namespace {
// Where the format's contents end within bytes, or npos.
std::size_t ContentsEnd(const WFileFormat& format, std::string_view bytes) {
    return format.end ? format.end(bytes) : std::string_view::npos;
}

// Reads until the contents are complete, the file ends or maxBytes are in, so that a
// file that grows while it is read, or one of any size, cannot take memory without bound.
bool ReadContents(WFileOps& ops, int fd, const WFileFormat& format, std::string& bytes) {
    std::array<char, 16384> buffer;
    while (bytes.size() < format.maxBytes) {
        const std::size_t room = format.maxBytes - bytes.size();
        const std::size_t ask = room < buffer.size() ? room : buffer.size();
        const ssize_t got = RetryInterrupted([&] { return ops.Read(fd, buffer.data(), ask); });
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
        const std::size_t end = ContentsEnd(format, bytes);
        if (end != std::string_view::npos) {
            bytes.resize(end);
            return true;
        }
    }
    return true;
}

WFileContents ReadOpened(WFileOps& ops, int fd, const WFileFormat& format) {
    WFileContents contents;
    struct stat info {};
    if (ops.Fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        return contents;
    }
    const auto size = static_cast<unsigned long long>(info.st_size);
    contents.bytes.reserve(size < format.maxBytes ? static_cast<std::size_t>(size)
                                                  : format.maxBytes);
    if (!ReadContents(ops, fd, format, contents.bytes)) {
        contents.bytes.clear();
        return contents;
    }
    contents.outcome = WReadOutcome::Read;
    contents.more = size > contents.bytes.size();
    return contents;
}
}  // namespace

WFileContents ReadFileStart(const WString& path, const WFileFormat& format, WLinks links) {
    WFileOps system;
    return ReadFileStart(path, format, system, links);
}

WFileContents ReadFileStart(const WString& path, const WFileFormat& format, WFileOps& ops,
                            WLinks links) {
    const std::string name(path.View());
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer otherwise.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == WLinks::Refuse ? O_NOFOLLOW : 0);
    const int fd = RetryInterrupted([&] { return ops.Open(name.c_str(), flags, 0); });
    if (fd < 0) {
        WFileContents contents;
        contents.outcome = errno == ENOENT ? WReadOutcome::Missing : WReadOutcome::Unreadable;
        return contents;
    }
    WFileContents contents = ReadOpened(ops, fd, format);
    ops.Close(fd);
    return contents;
}
